/*
 * Exports the print module's entry, which fills the caller's pointer with a new QtPrinter.
 */
#include "platform/qt/PrintModule.h"

#include "platform/qt/QtPrinter.h"

// C linkage keeps the name unmangled, so dlsym finds it by the plain string.
extern "C" __attribute__((visibility("default"))) void
PomarelleMakePrinter(std::unique_ptr<pomarelle::IPrintDevice>& printer) {
    printer = std::make_unique<pomarelle::QtPrinter>();
}

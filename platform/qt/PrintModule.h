#pragma once

#include <memory>

#include "platform/qt/PrintDevice.h"

// The entry of the print module (libpomarelle_print.so): Qt's print support
// and the print system's libraries live there, loaded on the first print.
#define POMARELLE_PRINT_MODULE_ENTRY "PomarelleMakePrinter"

namespace pomarelle {

using MakePrinterFunction = void (*)(std::unique_ptr<IPrintDevice>& printer);

} // namespace pomarelle

/*
 * Looks up a module's entry function by trying two folders relative to the program.
 */
#include "platform/qt/ProgramModule.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QString>

namespace pomarelle {

void* FindModuleEntry(const char* fileName, const char* entry) {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QLatin1String(fileName);
    for (const QString& path : {folder + QLatin1Char('/') + name,
                                folder + QLatin1String("/" POMARELLE_MODULE_DIR "/") + name}) {
        // RTLD_NOW makes a module with unresolved functions fail here, not at a later call. The
        // first module that loads decides, even if it lacks the entry.
        if (void* module = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL)) {
            return dlsym(module, entry);
        }
    }
    return nullptr;
}

} // namespace pomarelle

/*
 * Loads translation catalogues into the Qt application and looks texts up in them. The constructor
 * installs the toy's catalogue and then Qt's own, the object keeps both alive, and the destructor
 * takes them out again. Lookups go through the application, which searches the installed
 * translators newest first and returns the source text when none has a translation.
 */
#include "platform/qt/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace pomarelle {

namespace {

// The application does not take ownership, so the caller must keep the result as long as it is
// installed; null means that no folder gave a catalogue.
std::unique_ptr<QTranslator> Install(const QString& name, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator.get());
            return translator;
        }
    }
    return nullptr;
}

} // namespace

QtTexts::QtTexts(std::string language, const QStringList& folders)
    : language_(std::move(language)) {
    if (language_ == "en") {
        return;
    }
    const QString code = QString::fromStdString(language_);
    // Dates and numbers in Qt's own dialogs follow the language too.
    QLocale::setDefault(QLocale(code));
    own_ = Install(QStringLiteral("pomarelle_") + code, folders);
    qt_ = Install(QStringLiteral("qtbase_") + code,
                  {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

QtTexts::~QtTexts() {
    // The members are destroyed after this body, so both are uninstalled while they still exist.
    for (QTranslator* translator : {own_.get(), qt_.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
}

std::string QtTexts::Translate(const char* context, const char* source) const {
    return QCoreApplication::translate(context, source).toStdString();
}

QStringList QtTexts::CatalogueFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/translations"),
            program + QStringLiteral("/../share/pomarelle/translations")};
}

std::vector<std::string> QtTexts::DesktopLanguages() {
    std::vector<std::string> languages;
    for (const QString& name : QLocale::system().uiLanguages()) {
        languages.push_back(name.toStdString());
    }
    return languages;
}

} // namespace pomarelle

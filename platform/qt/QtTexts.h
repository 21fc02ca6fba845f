#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QStringList>
#include <QTranslator>

#include "platform/Texts.h"

namespace pomarelle {

// The toy's catalogue on Qt's translation system, installed into the
// application for the run: the toy's own texts from pomarelle_<code>.qm,
// and Qt's own (the file dialogs, the message boxes' buttons) from Qt's
// catalogues. English installs nothing, so every text stays its source.
class QtTexts : public ITexts {
public:
    // folders: where the toy's catalogue is looked for, first match wins.
    QtTexts(std::string language, const QStringList& folders);
    ~QtTexts() override;
    QtTexts(const QtTexts&) = delete;
    QtTexts& operator=(const QtTexts&) = delete;

    std::string Language() const override { return language_; }
    std::string Translate(const char* context, const char* source) const override;

    // Whether the toy's own catalogue for the language was found (English
    // needs none).
    bool HasCatalogue() const { return own_ != nullptr; }

    // Beside the program (a build tree), then the installed data folder.
    static QStringList CatalogueFolders();
    // The desktop's languages in order of preference, as Qt reads them from
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    static std::vector<std::string> DesktopLanguages();

private:
    std::string language_;
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace pomarelle

// Run with LANGUAGE=de in the environment: a German desktop as Qt reads it.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "engine/AtomicFile.h"
#include "platform/qt/QtTexts.h"
#include "play/CommandTable.h"
#include "side/LanguageChoice.h"
#include "support/FakeMessages.h"

namespace pomarelle::testing {
namespace {

// The folder arrives as a string-literal macro, because QStringLiteral takes nothing but a
// literal.
const QStringList kCatalogues{QStringLiteral(POMARELLE_CATALOGUE_FOLDER)};

class GermanDesktop : public ::testing::Test {
protected:
    // The tests hand UseTexts the address of a local QtTexts, so it is reset here; gtest runs this
    // also when a failed ASSERT has left the body early.
    void TearDown() override { UseTexts(nullptr); }
};

TEST_F(GermanDesktop, ChoosesGermanAndShowsHintsAndMessagesInGerman) {
    // With both optional arguments empty the desktop's list decides. The next test fills the first
    // one with "en", and that wins over the same list.
    const std::string language =
        ChooseLanguage(std::nullopt, std::nullopt, QtTexts::DesktopLanguages());
    ASSERT_EQ(language, "de");
    const QtTexts texts(language, kCatalogues);
    // Without a catalogue the expectations below would meet English texts, as the last test shows,
    // so there is no point in going on.
    ASSERT_TRUE(texts.HasCatalogue());
    UseTexts(&texts);

    EXPECT_EQ(HintText(1), "Zitrone");
    EXPECT_EQ(HintText(ptPocket), "Eine Tasche mit Taschentuch");
    // A command's hint carries its shortcut, and the key's name is translated too: Strg+S here,
    // Ctrl+S in English.
    EXPECT_EQ(HintText(cmSave), "Speichern  (Strg+S)");
    EXPECT_EQ(HintText(cmClose), "Schließen  (Alt+F4)");
    // The ampersand marks the access key and belongs to the translated text, so it moves from the
    // h of "hints" to the H of "Hinweise".
    EXPECT_EQ(Tr("Settings", "Show &hints"), "&Hinweise zeigen");

    FakeMessages messages;
    const std::uint8_t byte = 0;
    // The folder does not exist, so creating the file fails whatever the data; one byte is enough.
    WriteFileOrReport("/nonexistent/folder/scene.vmq", {&byte, 1}, messages);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Text, "Die Datei kann nicht angelegt werden");
    EXPECT_EQ(messages.Messages[0].Caption, "Fehler");

    // Qt's own texts, in its dialogs and message boxes, come along.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QStringLiteral("Abbrechen"));
}

TEST_F(GermanDesktop, EnglishChosenOverItInstallsNoCatalogue) {
    const QtTexts texts(ChooseLanguage("en", std::nullopt, QtTexts::DesktopLanguages()),
                        kCatalogues);
    UseTexts(&texts);
    EXPECT_EQ(texts.Language(), "en");
    EXPECT_EQ(HintText(cmSave), "Save  (Ctrl+S)");
    EXPECT_EQ(HintText(ptPocket), "a pocket with the handkerchief");
    // With no translation installed, translate hands back its source text.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(GermanDesktop, AMissingCatalogueLeavesTheTextsInEnglish) {
    const QtTexts texts("de", {QStringLiteral("/nonexistent")});
    UseTexts(&texts);
    EXPECT_FALSE(texts.HasCatalogue());
    EXPECT_EQ(HintText(1), "Lemon");
}

} // namespace
} // namespace pomarelle::testing

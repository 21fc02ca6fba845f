/*
 * Pins how a locale name is reduced to one of the toy's language codes, and how command line,
 * setting and desktop list rank when one is chosen.
 */
#include <gtest/gtest.h>

#include "side/LanguageChoice.h"

namespace pomarelle::testing {
namespace {

TEST(LanguageChoiceTest, NamesOfLocalesAndLanguagesFindTheToysCode) {
    // Letter case, separator, encoding and region do not matter here, except that pt_PT and plain
    // pt give pt_BR too; a name with no language part, such as _DE, gives nothing.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"de", "de"},
        {"DE", "de"},
        {"de_AT.UTF-8", "de"},
        {"de-DE", "de"},
        {"fr_CA@euro", "fr"},
        {"pt_BR", "pt_BR"},
        {"pt-br", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"pt", "pt_BR"},
        {"nl_BE", "nl"},
        {"en_GB", "en"},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"sv_SE", std::nullopt},
        {"", std::nullopt},
        {"_DE", std::nullopt},
    };
    for (const auto& [name, code] : cases) {
        EXPECT_EQ(MatchLanguage(name), code) << name;
    }
}

TEST(LanguageChoiceTest, TheCommandLineComesFirstThenTheSettingThenTheDesktop) {
    const std::vector<std::string> desktop{"sv-SE", "fr-FR", "fr", "en-US"};
    EXPECT_EQ(ChooseLanguage("it", "de", desktop), "it");
    EXPECT_EQ(ChooseLanguage(std::nullopt, "de", desktop), "de");
    EXPECT_EQ(ChooseLanguage(std::nullopt, "klingon", desktop), "fr")
        << "a setting the toy does not speak counts as none";
    // sv-SE matches nothing, so the search goes on to fr-FR and ends there, before en-US.
    EXPECT_EQ(ChooseLanguage(std::nullopt, std::nullopt, desktop), "fr");
    // Nothing on the list matches, so English is the fallback.
    EXPECT_EQ(ChooseLanguage(std::nullopt, std::nullopt, {"sv-SE", "C"}), "en");
    EXPECT_EQ(ChooseLanguage(std::nullopt, std::nullopt, {"en-US", "de"}), "en")
        << "English asked for first is English";
}

} // namespace
} // namespace pomarelle::testing

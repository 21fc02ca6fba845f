#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pomarelle {

// The languages the toy speaks and writes, by the codes its catalogues and
// sound folders carry. English is the source and the default.
inline constexpr std::array<std::string_view, 7> kLanguages = {"en", "de",    "fr", "es",
                                                               "it", "pt_BR", "nl"};

// The toy's language codes joined by the separator: "en, de, fr, ...".
std::string JoinLanguages(std::string_view separator);

// The toy's language that a language name asks for: "de", "de_AT.UTF-8",
// "de-DE", "pt-BR" and "pt" (Portuguese comes in its Brazilian form); none
// when the toy does not speak it. Case does not matter.
std::optional<std::string> MatchLanguage(std::string_view name);

// The run's language: the command line's, else the setting's, else the first
// of the desktop's languages that the toy speaks, else English. A setting the
// toy does not speak counts as none.
std::string ChooseLanguage(const std::optional<std::string>& commandLine,
                           const std::optional<std::string>& setting,
                           const std::vector<std::string>& desktop);

} // namespace pomarelle

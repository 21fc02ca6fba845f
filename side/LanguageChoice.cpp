/*
 * Picks one code from kLanguages out of the names that the command line, the setting and the
 * desktop give. ChooseLanguage passes each name in that order to MatchLanguage and stops at the
 * first match, so a name without a match falls through to the next source.
 */
#include "side/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace pomarelle {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The character goes in as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

} // namespace

std::string JoinLanguages(std::string_view separator) {
    std::string list;
    for (const std::string_view code : kLanguages) {
        if (!list.empty()) {
            list += separator;
        }
        list += code;
    }
    return list;
}

std::optional<std::string> MatchLanguage(std::string_view name) {
    // The encoding and variant of a locale name ("de_DE.UTF-8@euro") say
    // nothing about the language.
    std::string wanted = Lower(name.substr(0, name.find_first_of(".@")));
    // One separator is enough from here on: "pt-BR" becomes "pt_br" and its language part "pt".
    std::replace(wanted.begin(), wanted.end(), '-', '_');
    const std::string language = wanted.substr(0, wanted.find('_'));
    if (language.empty()) {
        return std::nullopt;
    }
    // The whole name first ("pt_br"), then the language alone ("de" for "de_at").
    for (const std::string& candidate : {wanted, language}) {
        for (std::string_view code : kLanguages) {
            // The code is lowered too, since "pt_BR" would never equal the lowered name.
            if (Lower(code) == candidate) {
                return std::string(code);
            }
        }
    }
    // No code is plain "pt", so "pt" and "pt_PT" both get here.
    if (language == "pt") {
        return "pt_BR";
    }
    return std::nullopt;
}

std::string ChooseLanguage(const std::optional<std::string>& commandLine,
                           const std::optional<std::string>& setting,
                           const std::vector<std::string>& desktop) {
    if (commandLine) {
        if (auto chosen = MatchLanguage(*commandLine)) {
            return *chosen;
        }
    }
    if (setting) {
        if (auto chosen = MatchLanguage(*setting)) {
            return *chosen;
        }
    }
    for (const std::string& name : desktop) {
        if (auto chosen = MatchLanguage(name)) {
            return *chosen;
        }
    }
    return "en";
}

} // namespace pomarelle

#include <array>
#include <ostream>
#include <vector>

#include "cli/Commands.h"
#include "cli/JsonSettingsFile.h"
#include "side/LanguageChoice.h"
#include "side/Settings.h"

namespace pomarelle::cli {

namespace {

// How a setting is written on the command line and stored.
enum class SettingKind {
    OnOff,    // "on" or "off", stored as the integer 1 or 0
    Language, // one of the toy's languages, or "desktop" (stored empty) to follow the desktop
};

// A checked value, as it is stored.
struct TSettingValue {
    std::int32_t Integer = 0;
    std::string Text;
};

// The settings a parent sets from here, in the order they are listed: the
// option, the value stored in the toy's settings key, and its kind.
struct TSettingRule {
    std::string_view Option;
    const char* StoredAs;
    SettingKind Kind;
};

constexpr std::array<TSettingRule, 3> kSettings = {{
    {"--full-screen", kFullScreenValue, SettingKind::OnOff},
    {"--lock", kLockValue, SettingKind::OnOff},
    {"--language", kLanguageSetting, SettingKind::Language},
}};

std::vector<TOptionRule> OptionRules() {
    std::vector<TOptionRule> rules;
    for (const TSettingRule& s : kSettings) {
        rules.push_back({s.Option, true});
    }
    return rules;
}

TSettingValue ParseValue(const TSettingRule& rule, const std::string& text) {
    switch (rule.Kind) {
    case SettingKind::OnOff:
        if (text == "on" || text == "off") {
            return {text == "on" ? 1 : 0, {}};
        }
        throw UsageError(std::string(rule.Option) + " takes on or off, not '" + text + "'");
    case SettingKind::Language:
        if (text == "desktop") {
            return {0, ""};
        }
        if (const auto code = MatchLanguage(text)) {
            return {0, *code};
        }
        throw UsageError(std::string(rule.Option) + " takes " + JoinLanguages(", ") +
                         ", desktop, not '" + text + "'");
    }
    throw UsageError(std::string(rule.Option) + ": no such setting");
}

bool WriteValue(const TSettingRule& rule, const TSettingValue& value, ISettingsKey& key) {
    switch (rule.Kind) {
    case SettingKind::OnOff:
        return key.WriteInteger(rule.StoredAs, value.Integer);
    case SettingKind::Language:
        return key.WriteString(rule.StoredAs, value.Text);
    }
    return false;
}

// The stored value as the command line writes it; a missing one is off,
// as the toy reads it.
std::string ShowValue(const TSettingRule& rule, ISettingsKey* key) {
    switch (rule.Kind) {
    case SettingKind::OnOff: {
        const auto value = key ? key->ReadInteger(rule.StoredAs) : std::nullopt;
        return value && (*value & 0xFF) != 0 ? "on" : "off";
    }
    case SettingKind::Language: {
        // As the toy reads it: a language it does not speak counts as none.
        const auto value = key ? key->ReadString(rule.StoredAs) : std::nullopt;
        const auto code = value ? MatchLanguage(*value) : std::nullopt;
        return code ? *code : "desktop";
    }
    }
    return "";
}

} // namespace

int RunSettings(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const std::vector<TOptionRule> rules = OptionRules();
    const TArguments a = ParseArguments(args, rules);
    if (!a.Operands.empty()) {
        throw UsageError("settings takes no operands, only options");
    }
    // Every value is checked before anything is written.
    std::vector<std::pair<const TSettingRule*, TSettingValue>> changes;
    for (const TSettingRule& rule : kSettings) {
        if (const std::string* text = a.Value(rule.Option)) {
            changes.emplace_back(&rule, ParseValue(rule, *text));
        }
    }

    JsonSettingsFile store(JsonSettingsFile::DefaultFileName());
    if (!changes.empty()) {
        auto key = store.OpenForWriting(kSettingsKey);
        bool written = key != nullptr;
        for (const auto& [rule, value] : changes) {
            written = written && WriteValue(*rule, value, *key);
        }
        written = written && key->Close();
        if (!written) {
            return ReportFailure(err, "can't write the settings file " + store.FileName());
        }
    }
    // What the toy will read at its next start.
    auto key = store.OpenForReading(kSettingsKey);
    for (const TSettingRule& rule : kSettings) {
        out << rule.Option.substr(2) << ' ' << ShowValue(rule, key.get()) << '\n';
    }
    return kExitOk;
}

} // namespace pomarelle::cli

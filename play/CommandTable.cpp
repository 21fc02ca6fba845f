#include "play/CommandTable.h"

#include <array>

#include "platform/Texts.h"

namespace pomarelle {

namespace {

// A command's key: with Ctrl alone, or a function key whatever is held.
// ByDesktop marks a key that the desktop handles itself (it closes the window).
struct Shortcut {
    std::int32_t Key = 0; // 0: none
    bool Ctrl = false;
    bool ByDesktop = false;
};

// The context under which the hint names stand in the catalogues; the table
// spells it out for the tools that gather the texts.
constexpr const char* kHints = "Hints";

struct Entry {
    std::int32_t Id;
    const char* Name; // English; shown in the run's language
    const char* Sound;
    Shortcut Keys;
};

constexpr Shortcut Ctrl(char letter) {
    return {letter, true, false};
}

constexpr std::array<Entry, 30> kEntries = {{
    {1, TextSource("Hints", "Lemon"), "SndLemon", {}},
    {2, TextSource("Hints", "Cherry"), "SndCherry", {}},
    {3, TextSource("Hints", "Apple"), "SndApple", {}},
    {4, TextSource("Hints", "Pumpkin"), "SndPumpkin", {}},
    {5, TextSource("Hints", "Peach"), "SndPeach", {}},
    {6, TextSource("Hints", "Pineapple"), "SndPineapple", {}},
    {7, TextSource("Hints", "Tomato"), "SndTomato", {}},
    {8, TextSource("Hints", "Orange"), "SndOrange", {}},
    {9, TextSource("Hints", "Watermelon"), "SndWatermelon", {}},
    {10, TextSource("Hints", "Pear"), "SndPear", {}},
    {cmClose, TextSource("Hints", "Close"), "", {vkF4, false, true}},
    {cmNew, TextSource("Hints", "New"), "", Ctrl('N')},
    {cmSave, TextSource("Hints", "Save"), "", Ctrl('S')},
    {cmPrint, TextSource("Hints", "Print"), "", Ctrl('P')},
    {cmUndo, TextSource("Hints", "Undo"), "", Ctrl('Z')},
    {cmRedo, TextSource("Hints", "Redo"), "", Ctrl('Y')},
    {cmOpen, TextSource("Hints", "Open"), "", Ctrl('O')},
    {cmSettings, TextSource("Hints", "Options"), "", {}},
    {cmHelp, TextSource("Hints", "Help"), "", {vkF1, false, false}},
    {ptBowTie, TextSource("Hints", "Bow tie"), "SndBowtie", {}},
    {ptEar, TextSource("Hints", "Ear"), "SndEar", {}},
    {ptEye, TextSource("Hints", "Eye"), "SndEye", {}},
    {ptEyebrow, TextSource("Hints", "Eyebrow"), "SndEyebrow", {}},
    {ptHat, TextSource("Hints", "Hat"), "SndHat", {}},
    {ptMustache, TextSource("Hints", "Mustache"), "SndMustache", {}},
    {ptPocket, TextSource("Hints", "a pocket with the handkerchief"), "SndPocket", {}},
    {ptWalkingStick, TextSource("Hints", "Walking stick"), "SndWalkingstick", {}},
    {ptWatch, TextSource("Hints", "Watch"), "SndWatch", {}},
    {ptNose, TextSource("Hints", "Nose"), "SndNose", {}},
    {ptMouth, TextSource("Hints", "Mouth"), "SndMouth", {}},
}};

const Entry* Find(std::int32_t id) {
    for (const Entry& e : kEntries) {
        if (e.Id == id) {
            return &e;
        }
    }
    return nullptr;
}

std::string KeyText(const Shortcut& s) {
    // The modifier keys carry the names printed on the keyboards of the language.
    std::string text = s.ByDesktop ? Tr("Keys", "Alt") + "+"
                       : s.Ctrl    ? Tr("Keys", "Ctrl") + "+"
                                   : "";
    if (s.Key >= vkF1 && s.Key < vkF1 + 12) {
        text += "F" + std::to_string(s.Key - vkF1 + 1);
    } else {
        text.push_back(char(s.Key));
    }
    return text;
}

} // namespace

std::string HintText(std::int32_t id) {
    const Entry* e = Find(id);
    if (e == nullptr) {
        return "";
    }
    std::string text = Texts().Translate(kHints, e->Name);
    if (e->Keys.Key != 0) {
        // Two spaces stand before the parenthesis.
        text += "  (" + KeyText(e->Keys) + ")";
    }
    return text;
}

std::string SoundName(std::int32_t id) {
    const Entry* e = Find(id);
    return e ? e->Sound : "";
}

std::optional<std::int32_t> CommandForKey(std::int32_t key, KeyShift shift) {
    for (const Entry& e : kEntries) {
        const Shortcut& s = e.Keys;
        if (s.Key == 0 || s.ByDesktop || s.Key != key) {
            continue;
        }
        if (!s.Ctrl || (shift.Ctrl && !shift.Shift && !shift.Alt)) {
            return e.Id;
        }
    }
    return std::nullopt;
}

} // namespace pomarelle

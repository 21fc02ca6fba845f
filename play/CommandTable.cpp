#include "play/CommandTable.h"

#include <array>

namespace pomarelle {

namespace {

// A command's key: with Ctrl alone, or a function key whatever is held.
// ByDesktop marks a key that the desktop handles itself (it closes the window).
struct Shortcut {
    std::int32_t Key = 0; // 0: none
    bool Ctrl = false;
    bool ByDesktop = false;
};

struct Entry {
    std::int32_t Id;
    const char* Name;
    const char* Sound;
    Shortcut Keys;
};

constexpr Shortcut Ctrl(char letter) {
    return {letter, true, false};
}

constexpr std::array<Entry, 30> kEntries = {{
    {1, "Lemon", "SndLemon", {}},
    {2, "Cherry", "SndCherry", {}},
    {3, "Apple", "SndApple", {}},
    {4, "Pumpkin", "SndPumpkin", {}},
    {5, "Peach", "SndPeach", {}},
    {6, "Pineapple", "SndPineapple", {}},
    {7, "Tomato", "SndTomato", {}},
    {8, "Orange", "SndOrange", {}},
    {9, "Watermelon", "SndWatermelon", {}},
    {10, "Pear", "SndPear", {}},
    {cmClose, "Close", "", {vkF4, false, true}},
    {cmNew, "New", "", Ctrl('N')},
    {cmSave, "Save", "", Ctrl('S')},
    {cmPrint, "Print", "", Ctrl('P')},
    {cmUndo, "Undo", "", Ctrl('Z')},
    {cmRedo, "Redo", "", Ctrl('Y')},
    {cmOpen, "Open", "", Ctrl('O')},
    {cmSettings, "Options", "", {}},
    {cmHelp, "Help", "", {vkF1, false, false}},
    {ptBowTie, "Bow tie", "SndBowtie", {}},
    {ptEar, "Ear", "SndEar", {}},
    {ptEye, "Eye", "SndEye", {}},
    {ptEyebrow, "Eyebrow", "SndEyebrow", {}},
    {ptHat, "Hat", "SndHat", {}},
    {ptMustache, "Mustache", "SndMustache", {}},
    {ptPocket, "a pocket with the handkerchief", "SndPocket", {}},
    {ptWalkingStick, "Walking stick", "SndWalkingstick", {}},
    {ptWatch, "Watch", "SndWatch", {}},
    {ptNose, "Nose", "SndNose", {}},
    {ptMouth, "Mouth", "SndMouth", {}},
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
    std::string text = s.ByDesktop ? "Alt+" : s.Ctrl ? "Ctrl+" : "";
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
    std::string text = e->Name;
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

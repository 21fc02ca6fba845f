#include "play/CommandTable.h"

#include <array>

namespace pomarelle {

namespace {

struct Entry {
    std::int32_t Id;
    const char* Hint;
    const char* Sound;
};

// The command hints hold two spaces before the parenthesis.
constexpr std::array<Entry, 30> kEntries = {{
    {1, "Lemon", "SndLemon"},
    {2, "Cherry", "SndCherry"},
    {3, "Apple", "SndApple"},
    {4, "Pumpkin", "SndPumpkin"},
    {5, "Peach", "SndPeach"},
    {6, "Pineapple", "SndPineapple"},
    {7, "Tomato", "SndTomato"},
    {8, "Orange", "SndOrange"},
    {9, "Watermelon", "SndWatermelon"},
    {10, "Pear", "SndPear"},
    {cmClose, "Close  (Alt+F4)", ""},
    {cmNew, "New  (Ctrl+N)", ""},
    {cmSave, "Save  (Ctrl+S)", ""},
    {cmPrint, "Print  (Ctrl+P)", ""},
    {cmUndo, "Undo  (Ctrl+Z)", ""},
    {cmRedo, "Redo  (Ctrl+Y)", ""},
    {cmOpen, "Open  (Ctrl+O)", ""},
    {cmSettings, "Options", ""},
    {cmHelp, "Help  (F1)", ""},
    {41, "Bow tie", "SndBowtie"},
    {42, "Ear", "SndEar"},
    {43, "Eye", "SndEye"},
    {44, "Eyebrow", "SndEyebrow"},
    {45, "Hat", "SndHat"},
    {46, "Mustache", "SndMustache"},
    {47, "a pocket with the handkerchief", "SndPocket"},
    {48, "Walking stick", "SndWalkingstick"},
    {49, "Watch", "SndWatch"},
    {50, "Nose", "SndNose"},
    {51, "Mouth", "SndMouth"},
}};

const Entry* Find(std::int32_t id) {
    for (const Entry& e : kEntries) {
        if (e.Id == id) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace

std::string HintText(std::int32_t id) {
    const Entry* e = Find(id);
    return e ? e->Hint : "";
}

std::string SoundName(std::int32_t id) {
    const Entry* e = Find(id);
    return e ? e->Sound : "";
}

} // namespace pomarelle

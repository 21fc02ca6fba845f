#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/RGBPicter.h"

namespace pomarelle {

// What kind of toolkit control stands for a control of a side window.
enum class TControlKind { Label, Link, CheckBox, PushButton, Bevel };

// One control of a side window as its logic lays it out: the host makes a
// toolkit widget of this kind at this place and reads its looks from here, so
// that every position and colour stays in the logic, testable without a
// toolkit.
struct TSideControl {
    std::string Name;
    TControlKind Kind = TControlKind::Label;
    std::string Caption; // an ampersand marks the keyboard accelerator
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Bold = false;
    bool PointingHand = false;
    bool Default = false; // Enter clicks it
    bool Cancel = false;  // Escape clicks it
    bool Checked = false; // check boxes only
    PackedColor FontColour = 0x000000;
    std::optional<PackedColor> Background; // none: transparent
    std::int32_t Tag = 0;
};

} // namespace pomarelle

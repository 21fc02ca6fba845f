#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Accessibility.h"
#include "play/FocusRing.h"
#include "play/Stage.h"

namespace pomarelle {

// The play window's controls as a screen reader sees them, in the focus
// ring's order: palette parts and buttons as buttons, stickers as graphics
// named after their part, each named as its hint names it.
class TPlayAccessibility : public IAccessibleView {
public:
    TPlayAccessibility(const TStage& stage, const TFocusRing& ring) : stage_(stage), ring_(ring) {}

    std::vector<AccessibleItem> AccessibleItems() const override;
    std::int32_t FocusedItem() const override;

    // The name of a button or part: its hint without the shortcut.
    static std::string NameOf(std::int32_t id);

private:
    std::string StickerName(const TLayer& sticker) const;

    const TStage& stage_;
    const TFocusRing& ring_;
};

} // namespace pomarelle

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Accessibility.h"
#include "play/FullScreenHost.h"

namespace pomarelle {

// The form's controls as a screen reader finds them in the full-screen
// window: each place moved by where the play area sits on the screen.
class TFullScreenAccessibleView : public IAccessibleView {
public:
    TFullScreenAccessibleView(const TFullScreenHost& host, const IAccessibleView& form)
        : host_(host), form_(form) {}

    std::vector<AccessibleItem> AccessibleItems() const override {
        std::vector<AccessibleItem> items = form_.AccessibleItems();
        const Point at = host_.Offset();
        for (AccessibleItem& item : items) {
            item.Place = {item.Place.Left + at.X, item.Place.Top + at.Y, item.Place.Right + at.X,
                          item.Place.Bottom + at.Y};
        }
        return items;
    }
    std::int32_t FocusedItem() const override { return form_.FocusedItem(); }

private:
    const TFullScreenHost& host_;
    const IAccessibleView& form_;
};

} // namespace pomarelle

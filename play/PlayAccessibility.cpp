/*
 * Turns the focus ring's layers into the items handed to a screen reader, and gives the focused
 * one's place among them. Both queries ask the ring for its controls afresh and store nothing, so
 * the index fits the list only while the ring stays unchanged between the two calls.
 */
#include "play/PlayAccessibility.h"

#include <algorithm>

#include "platform/Texts.h"
#include "play/CommandTable.h"

namespace pomarelle {

std::string TPlayAccessibility::NameOf(std::int32_t id) {
    std::string text = HintText(id);
    // The shortcut stands after two spaces, in parentheses.
    if (const auto at = text.find("  ("); at != std::string::npos) {
        // Cuts from the first such gap to the end: "Undo  (Ctrl+Z)" would become "Undo".
        text.erase(at);
    }
    if (text.empty() && id == cmAbout) {
        return Tr("Accessibility", "About"); // a button that shows no hint
    }
    return text;
}

// Matches by picture index, since a sticker is not tied to its template; the first palette layer
// with that picture gives the name.
std::string TPlayAccessibility::StickerName(const TLayer& sticker) const {
    // A sticker shows the picture of the part it was copied from.
    const TListOfLayers& palette = stage_.PaletteLayers();
    for (const TLayer* t = palette.FirstLayer(); t != nullptr; t = TListOfLayers::NextLayer(t)) {
        if (t->Image == sticker.Image) {
            return NameOf(t->Id);
        }
    }
    return Tr("Accessibility", "Sticker");
}

std::vector<AccessibleItem> TPlayAccessibility::AccessibleItems() const {
    std::vector<AccessibleItem> items;
    for (const TLayer* l : ring_.Controls()) {
        AccessibleItem item;
        const bool sticker = (l->Flags & lfMovable) != 0;
        item.Name = sticker ? StickerName(*l) : NameOf(l->Id);
        item.Role = sticker ? AccessibleRole::Graphic : AccessibleRole::Button;
        // Right and bottom are sums: left 10 and width 40 give right 50.
        item.Place = {l->Left, l->Top, l->Left + l->Width, l->Top + l->Height};
        item.Enabled = TFocusRing::Focusable(*l);
        items.push_back(std::move(item));
    }
    return items;
}

std::int32_t TPlayAccessibility::FocusedItem() const {
    const TLayer* focused = ring_.Focused();
    if (focused == nullptr) {
        return -1;
    }
    const std::vector<TLayer*> controls = ring_.Controls();
    const auto at = std::find(controls.begin(), controls.end(), focused);
    // A focused layer that is not among the controls counts as no focus.
    return at == controls.end() ? -1 : std::int32_t(at - controls.begin());
}

} // namespace pomarelle

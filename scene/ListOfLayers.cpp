/*
 * Keeps a stack of layers as a doubly linked chain in which next_ leads down and prev_ leads up,
 * while owned_ holds the same layers in an order of its own. NewLayer puts a layer on top and the
 * Add methods fill it in. A change runs from BeginChange to EndChange or CancelChange, which work
 * with a snapshot taken bottom layer first. Undo, Redo and CancelChange go through Restore, which
 * builds new layers, so TLayer pointers obtained earlier must be dropped afterwards.
 */
#include "scene/ListOfLayers.h"

#include "engine/Drawing.h"
#include "engine/Numbers.h"

namespace pomarelle {

// lastSerial_ runs on, so layers added after a rebuild do not start again at the old serials.
void TListOfLayers::Clear() {
    owned_.clear();
    top_ = nullptr;
    bottom_ = nullptr;
}

TLayer* TListOfLayers::NewLayer() {
    auto layer = std::unique_ptr<TLayer>(new TLayer());
    // Serials are never 0, which stands for "no neighbour" in a record.
    if (++lastSerial_ == 0) {
        ++lastSerial_;
    }
    layer->serial_ = lastSerial_;
    // The index push_back is about to give it, by which DeleteLayer finds the owner without a
    // search.
    layer->slot_ = owned_.size();
    layer->next_ = top_;
    if (top_ != nullptr) {
        top_->prev_ = layer.get();
    }
    if (bottom_ == nullptr) {
        bottom_ = layer.get();
    }
    top_ = layer.get();
    owned_.push_back(std::move(layer));
    return top_;
}

TLayer* TListOfLayers::AddLayer(std::int32_t left, std::int32_t top, std::int32_t image,
                                std::int32_t mode, std::uint32_t flags) {
    // Look the picture up first, so that a bad index leaves the list as it was.
    const TRGBPicter& picture = pictures_.Item(image);
    TLayer* layer = NewLayer();
    layer->Image = image;
    layer->Mode = mode;
    layer->Flags = flags;
    layer->Left = left;
    layer->Top = top;
    layer->Width = picture.Width;
    layer->Height = picture.Height;
    return layer;
}

void TListOfLayers::AddLayerWithId(std::int32_t left, std::int32_t top, std::int32_t image,
                                   std::int32_t mode, std::uint32_t flags, std::int32_t id) {
    AddLayer(left, top, image, mode, flags)->Id = id;
}

void TListOfLayers::AddHotArea(std::int32_t left, std::int32_t top, std::int32_t width,
                               std::int32_t height, std::int32_t id) {
    TLayer* layer = NewLayer();
    layer->Mode = dmHidden;
    // lfBoxHit keeps LayerAt from sampling a picture, which this layer does not have: its Image is
    // -1.
    layer->Flags = lfButton | lfBoxHit;
    layer->Left = left;
    layer->Top = top;
    layer->State = lsUp;
    layer->ImageUp = -1;
    layer->ImageHot = -1;
    layer->ImageDown = -1;
    layer->Image = -1;
    layer->Id = id;
    layer->Width = width;
    layer->Height = height;
}

TLayer* TListOfLayers::AddButton(std::int32_t left, std::int32_t top, std::string_view upName,
                                 std::string_view hotName, std::string_view downName,
                                 std::int32_t id, std::uint32_t flags, std::int32_t mode) {
    TLayer* layer = NewLayer();
    layer->Mode = mode;
    layer->Flags = lfButton | flags;
    layer->Left = left;
    layer->Top = top;
    layer->State = lsUp;
    // Every button loads its own copies, in this order, so indices are handed
    // out predictably. The looks under the pointer are loaded when first
    // shown.
    layer->ImageUp = pictures_.LoadImage(upName);
    layer->ImageHot = pictures_.ReserveImage(hotName);
    layer->ImageDown = pictures_.ReserveImage(downName);
    layer->Image = layer->ImageUp;
    // Without a down look the button shows its hot look when pressed; if that is missing too, the
    // index stays -1.
    if (layer->ImageDown == -1) {
        layer->ImageDown = layer->ImageHot;
    }
    // The size comes from the first look present, tried in the order up, hot, down.
    std::int32_t sizePicture = layer->ImageUp;
    if (sizePicture == -1) {
        sizePicture = layer->ImageHot;
    }
    if (sizePicture == -1) {
        sizePicture = layer->ImageDown;
    }
    layer->Id = id;
    const TRGBPicter& picture = pictures_.Item(sizePicture);
    layer->Width = picture.Width;
    layer->Height = picture.Height;
    return layer;
}

TLayer* TListOfLayers::LayerWithId(std::int32_t id, int nth) const {
    for (TLayer* l = FirstLayer(); l != nullptr; l = NextLayer(l)) {
        // nth counts down on matching layers alone, since && skips the decrement for other ids.
        // With nth 1 the first match lowers it to 0 and the second is returned.
        if (l->Id == id && nth-- == 0) {
            return l;
        }
    }
    return nullptr;
}

void TListOfLayers::AddFrame(std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height) {
    TLayer* layer = NewLayer();
    layer->Mode = dmFrame;
    layer->Flags = lfMovable;
    layer->Left = left;
    layer->Top = top;
    layer->Image = kFrameImage;
    layer->Width = width;
    layer->Height = height;
}

void TListOfLayers::BringToFront(TLayer* layer) {
    if (layer == nullptr || layer == top_) {
        return;
    }
    // Both neighbours are read before the links change. With A, B, C from the bottom up, raising B
    // joins A and C to each other, then puts B above C, giving A, C, B.
    TLayer* below = layer->next_;
    TLayer* above = layer->prev_;
    layer->next_ = top_;
    layer->prev_ = nullptr;
    if (below != nullptr) {
        below->prev_ = above;
    } else {
        bottom_ = above;
    }
    // Not the top layer, so there is always a layer above.
    above->next_ = below;
    top_->prev_ = layer;
    top_ = layer;
}

void TListOfLayers::DeleteLayer(TLayer* layer) {
    if (layer == nullptr) {
        return;
    }
    TLayer* below = layer->next_;
    TLayer* above = layer->prev_;
    if (below != nullptr) {
        below->prev_ = above;
    } else {
        bottom_ = above;
    }
    if (above != nullptr) {
        above->next_ = below;
    } else {
        top_ = below;
    }
    // Release it by moving the last owner into its place.
    const std::size_t slot = layer->slot_;
    if (slot + 1 != owned_.size()) {
        owned_[slot] = std::move(owned_.back());
        owned_[slot]->slot_ = slot;
    }
    owned_.pop_back();
}

void TListOfLayers::MovePicture(std::int32_t image, std::int32_t left, std::int32_t top) {
    for (TLayer* layer = top_; layer != nullptr; layer = layer->next_) {
        if (layer->Image == image) {
            const TRGBPicter& picture = pictures_.Item(image);
            layer->Left = left;
            layer->Top = top;
            layer->Width = picture.Width;
            layer->Height = picture.Height;
        }
    }
}

void TListOfLayers::Rescale(double factor) {
    for (TLayer* layer = top_; layer != nullptr; layer = layer->next_) {
        const bool frame = layer->Mode == dmFrame;
        if (frame) {
            // Width and Height hold the right and bottom edges for a moment, computed before Left
            // and Top are overwritten. With factor 2, a frame at Left 3 and Width 3 gets edges 1
            // and 3, so Width 2; halving the width itself would give 1 and open a gap to a
            // neighbour starting at 6.
            layer->Width = TruncDiv(layer->Left + layer->Width, factor);
            layer->Height = TruncDiv(layer->Top + layer->Height, factor);
        }
        layer->Left = TruncDiv(layer->Left, factor);
        layer->Top = TruncDiv(layer->Top, factor);
        if (frame) {
            layer->Width -= layer->Left;
            layer->Height -= layer->Top;
        }
    }
}

TLayer* TListOfLayers::LayerAt(std::int32_t x, std::int32_t y, bool pixelTest) const {
    for (TLayer* layer = top_; layer != nullptr; layer = layer->next_) {
        // In 64 bits, so that a layer far out at the edge of the number range
        // cannot wrap its box around.
        const std::int64_t dx = std::int64_t(x) - layer->Left;
        const std::int64_t dy = std::int64_t(y) - layer->Top;
        // The right and bottom edges are outside: Left 10 with Width 5 is hit from x 10 to 14.
        bool hit = dx >= 0 && dx < layer->Width && dy >= 0 && dy < layer->Height;
        if (hit && pixelTest && layer->Mode != dmFrame && (layer->Flags & lfBoxHit) == 0) {
            // IsOpaqueAt is given coordinates that start at 1, so the layer's own corner is pixel
            // (1, 1).
            hit = TListOfImages::IsOpaqueAt(pictures_.Item(layer->Image), std::int32_t(dx + 1),
                                            std::int32_t(dy + 1));
        }
        // A disabled layer does not block the search; the layer beneath it can still be hit.
        if (hit && (layer->Flags & lfDisabled) != 0) {
            hit = false;
        }
        if (hit) {
            return layer;
        }
    }
    return nullptr;
}

TSnapshot TListOfLayers::Snapshot() const {
    TSnapshot records;
    SnapshotInto(records);
    return records;
}

void TListOfLayers::SnapshotInto(TSnapshot& records) const {
    records.clear();
    records.reserve(owned_.size());
    for (const TLayer* layer = bottom_; layer != nullptr; layer = layer->prev_) {
        records.push_back(RecordOf(*layer));
    }
}

// Each AddLayer goes on top, so records given bottom first rebuild the same order. The records may
// lie in the history, which Clear leaves alone. Sizes are taken from the pictures again, and the
// new layers get new serials.
void TListOfLayers::Restore(std::span<const TLayerRecord> records) {
    Clear();
    for (const TLayerRecord& r : records) {
        AddLayer(r.Left, r.Top, r.Image, r.Mode, lfMovable);
    }
}

// The equal counts checked first keep pending[i] in range. Records carry the neighbours' serials,
// so a sticker dragged away and put back in place counts as unchanged, but one brought to the
// front does not.
bool TListOfLayers::IsUnchanged() const {
    if (!history_.HasPending() || Count() != history_.PendingCount()) {
        return false;
    }
    const TSnapshot& pending = history_.PendingSnapshot();
    std::size_t i = 0;
    for (const TLayer* layer = bottom_; layer != nullptr; layer = layer->prev_, ++i) {
        if (!(RecordOf(*layer) == pending[i])) {
            return false;
        }
    }
    return true;
}

void TListOfLayers::EndChange(bool onlyIfChanged) {
    if (!history_.HasPending()) {
        return;
    }
    // Dropping the snapshot of an empty change also preserves the redo states, which StorePending
    // would discard.
    if (onlyIfChanged && IsUnchanged()) {
        history_.DropPending();
        return;
    }
    history_.StorePending();
}

void TListOfLayers::CancelChange() {
    if (!history_.HasPending()) {
        return;
    }
    Restore(history_.PendingSnapshot());
    history_.DropPending();
}

// The lambda runs before Restore clears the list, so the state on show can be redone. With one
// stored state, the first undo stores the state on show, raising the undo count to 2, then steps
// back twice: undo count 0, redo count 1.
void TListOfLayers::Undo() {
    if (const TSnapshot* state =
            history_.Undo([this](TSnapshot& onShow) { SnapshotInto(onShow); })) {
        Restore(*state);
    }
}

void TListOfLayers::Redo() {
    if (const TSnapshot* state = history_.Redo()) {
        Restore(*state);
    }
}

} // namespace pomarelle

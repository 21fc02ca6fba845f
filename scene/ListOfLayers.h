#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ListOfImages.h"
#include "scene/Layer.h"
#include "scene/LayerHistory.h"

namespace pomarelle {

// An ordered stack of layers bound to one picture list: drawn from the bottom
// layer up, hit-tested from the top layer down, with an undo and redo history
// of its own. The list owns its layers; a TLayer* it hands out stays valid
// until that layer is deleted or the list is cleared or rebuilt (Clear,
// Undo, Redo, loading a scene document).
class TListOfLayers {
public:
    explicit TListOfLayers(TListOfImages& pictures) : pictures_(pictures) {}
    TListOfLayers(const TListOfLayers&) = delete;
    TListOfLayers& operator=(const TListOfLayers&) = delete;
    virtual ~TListOfLayers() = default;

    // The picture list that every picture index of the layers refers to.
    TListOfImages& Pictures() const { return pictures_; }
    TLayer* TopLayer() const { return top_; }
    TLayer* BottomLayer() const { return bottom_; }
    std::int32_t Count() const { return std::int32_t(owned_.size()); }

    // Releases every layer; the history is not touched.
    void Clear();

    // A picture or sticker, sized from the picture at image.
    TLayer* AddLayer(std::int32_t left, std::int32_t top, std::int32_t image, std::int32_t mode,
                     std::uint32_t flags);
    void AddLayerWithId(std::int32_t left, std::int32_t top, std::int32_t image, std::int32_t mode,
                        std::uint32_t flags, std::int32_t id);
    // An invisible area that reacts like a button.
    void AddHotArea(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                    std::int32_t id);
    // A button with three looks, each loaded into a new slot of Pictures(),
    // drawn in mode and carrying lfButton with the given flags.
    TLayer* AddButton(std::int32_t left, std::int32_t top, std::string_view upName,
                      std::string_view hotName, std::string_view downName, std::int32_t id,
                      std::uint32_t flags, std::int32_t mode);
    // A bevelled frame rectangle.
    void AddFrame(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

    // Both accept none and then do nothing.
    void BringToFront(TLayer* layer);
    void DeleteLayer(TLayer* layer);

    // Puts every layer that shows image at (left, top) with that picture's size.
    void MovePicture(std::int32_t image, std::int32_t left, std::int32_t top);
    // Divides positions by factor; frames are scaled by their edges so that
    // frames touching in design units still touch.
    void Rescale(double factor);

    // The topmost layer hit at (x, y), or none. With pixelTest a picture
    // layer is hit only where its picture is not the key colour.
    TLayer* LayerAt(std::int32_t x, std::int32_t y, bool pixelTest) const;

    // The nth layer (from 0, bottom up) that carries the id, or none: how
    // tools and tests name a button or a template.
    TLayer* LayerWithId(std::int32_t id, int nth = 0) const;

    // A walk from the bottom layer up.
    TLayer* FirstLayer() const { return bottom_; }
    static TLayer* NextLayer(const TLayer* layer) {
        return layer != nullptr ? layer->Prev() : nullptr;
    }

    // The records of every layer, bottom layer first.
    TSnapshot Snapshot() const;
    void SnapshotInto(TSnapshot& records) const;
    // Clears the list and adds one sticker (lfMovable) per record, bottom
    // first, from its Left, Top, Image and Mode.
    void Restore(std::span<const TLayerRecord> records);

    // History: a pointer press takes a snapshot, the release stores it.
    void BeginChange() { SnapshotInto(history_.StartPending()); }
    bool IsUnchanged() const;
    void EndChange(bool onlyIfChanged);
    // Puts the layers back as they were when the change began and forgets
    // the change; nothing when none is pending. The list is rebuilt.
    void CancelChange();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // Step back or forward through the history; nothing when there is no step.
    void Undo();
    void Redo();
    void ClearHistory() { history_.Clear(); }
    const TLayerHistory& History() const { return history_; }

private:
    TLayer* NewLayer();

    TListOfImages& pictures_;
    TLayer* top_ = nullptr;
    TLayer* bottom_ = nullptr;
    // Ownership only; the order of the stack is the chain of links.
    std::vector<std::unique_ptr<TLayer>> owned_;
    std::uint32_t lastSerial_ = 0;
    TLayerHistory history_;
};

} // namespace pomarelle

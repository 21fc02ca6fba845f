#pragma once

#include <cstddef>
#include <cstdint>

namespace pomarelle {

// Behaviour bits of a layer.
enum LayerFlag : std::uint32_t {
    lfStatic = 1,   // plain picture
    lfMovable = 2,  // sticker: dragged, deleted when dropped off the picture
    lfTemplate = 4, // palette template: pressing it makes a movable copy
    lfButton = 8,   // three looks, a command on release
    lfBoxHit = 16,  // hit anywhere in its box, without a pixel test
    lfDisabled = 32 // never found by LayerAt
};

// Looks of a button.
enum LayerState : std::int32_t {
    lsHot = 1,
    lsUp = 2,
    lsDown = 3,
};

// The picture index of a frame rectangle, which shows no picture.
inline constexpr std::int32_t kFrameImage = -100;

class TListOfLayers;

// The data of a layer, in the fixed order its records keep them.
struct TLayerFields {
    std::int32_t Image = 0;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Mode = 0;
    std::uint32_t Flags = 0;
    std::int32_t State = 0;
    std::int32_t ImageDown = 0;
    std::int32_t ImageUp = 0;
    std::int32_t ImageHot = 0;
    std::int32_t Id = 0;

    bool operator==(const TLayerFields&) const = default;
};

// One placed picture, button, hot area, frame rectangle or sticker. The data
// fields are the caller's to read and set; the links belong to the list that
// owns the layer, which alone may change them.
class TLayer : public TLayerFields {
public:
    // The layer directly below (older); none for the bottom layer.
    TLayer* Next() const { return next_; }
    // The layer directly above (newer); none for the top layer.
    TLayer* Prev() const { return prev_; }
    // Unique within its list and never 0; records name a neighbour by it, so
    // that a copied record never carries a pointer.
    std::uint32_t Serial() const { return serial_; }

    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

private:
    friend class TListOfLayers;
    TLayer() = default;

    TLayer* next_ = nullptr;
    TLayer* prev_ = nullptr;
    std::uint32_t serial_ = 0;
    std::size_t slot_ = 0; // where the owning list keeps it
};

} // namespace pomarelle

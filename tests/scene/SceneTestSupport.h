#pragma once

#include <array>
#include <memory>

#include "engine/ListOfImages.h"
#include "scene/ListOfLayers.h"
#include "scene/SceneDocument.h"
#include "support/FakeMessages.h"

namespace pomarelle::testing {

// A picture list of flat pictures, each of its own size (index i is
// 10 + i wide and 20 + i high), so a layer's size tells which picture it took.
struct PictureShelf {
    explicit PictureShelf(int count = 8, double scale = 1.0) {
        pictures.Scale = scale;
        for (int i = 0; i < count; ++i) {
            pictures.AddBlank(10 + i, 20 + i, 0x40A040);
        }
    }
    FakeMessages messages;
    TListOfImages pictures{messages};
};

// The ten fruit lists of a play window over one picture list.
struct FruitShelf {
    explicit FruitShelf(TListOfImages& pictures) {
        for (std::size_t f = 0; f < kFruitCount; ++f) {
            owned[f] = std::make_unique<TListOfLayers>(pictures);
            lists[f] = owned[f].get();
        }
    }
    TListOfLayers& operator[](std::size_t f) { return *owned[f]; }
    std::array<std::unique_ptr<TListOfLayers>, kFruitCount> owned;
    TFruitLists lists{};
};

} // namespace pomarelle::testing

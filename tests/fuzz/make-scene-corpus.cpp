// Writes the seed corpus of the scene document reader: real documents made by
// the encoder, and a few damaged ones next to them.
//
// Built by hand from the repository's top folder, with the scene and engine
// libraries of a build: g++ -std=c++20 -I. -Itests make-scene-corpus.cpp
// EmptyResources.cpp libpomarelle_scene.a libpomarelle_engine.a -lz, then run
// with the folder to write to (tests/fuzz/corpus/scene).

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Zlib.h"
#include "scene/SceneDocument.h"

using namespace pomarelle;

namespace {

TLayerRecord Sticker(std::int32_t palettePosition, std::int32_t left, std::int32_t top) {
    TLayerRecord r;
    r.Image = palettePosition;
    r.Left = left;
    r.Top = top;
    r.Width = 40 + palettePosition;
    r.Height = 30 + palettePosition;
    r.Mode = dmKeyed;
    r.Flags = lfMovable;
    return r;
}

void Write(const std::string& folder, const std::string& name,
           const std::vector<std::uint8_t>& bytes) {
    const std::string path = folder + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        std::perror(path.c_str());
    }
    if (f != nullptr) {
        std::fclose(f);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";

    TSceneDocument empty;
    Write(folder, "empty.vmq", EncodeScene(empty));

    TSceneDocument one;
    one.Fruits[2].push_back(Sticker(2, 126, 250));
    Write(folder, "one-sticker.vmq", EncodeScene(one));

    TSceneDocument several;
    for (std::size_t f = 0; f < kFruitCount; f += 3) {
        for (std::int32_t i = 0; i < 4; ++i) {
            several.Fruits[f].push_back(
                Sticker((i * 3 + std::int32_t(f)) % 11, 100 + 37 * i, -20 + 51 * i));
        }
    }
    Write(folder, "several-fruits.vmq", EncodeScene(several));

    TSceneDocument full;
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        for (std::int32_t i = 0; i < 10; ++i) {
            full.Fruits[f].push_back(Sticker(i, 10 * i, 848 - 10 * i));
        }
    }
    Write(folder, "ten-by-ten.vmq", EncodeScene(full));

    // A section count of -1 stands for no stickers.
    std::vector<std::uint8_t> negative = SerializeScene(one);
    negative[0] = negative[1] = negative[2] = negative[3] = 0xFF;
    Write(folder, "negative-count.vmq", DeflateWhole(negative, 9));

    // Damaged: the stream cut short, the data cut short, a picture outside
    // the palette, junk after the stream.
    std::vector<std::uint8_t> stream = EncodeScene(several);
    stream.resize(stream.size() / 2);
    Write(folder, "truncated-stream.vmq", stream);

    std::vector<std::uint8_t> data = SerializeScene(several);
    data.resize(data.size() - 30);
    Write(folder, "truncated-data.vmq", DeflateWhole(data, 9));

    TSceneDocument outside = one;
    outside.Fruits[2][0].Image = 11;
    Write(folder, "outside-palette.vmq", EncodeScene(outside));

    std::vector<std::uint8_t> trailing = EncodeScene(several);
    trailing.insert(trailing.end(), {0x78, 0xDA, 0x00, 0x01});
    Write(folder, "trailing-bytes.vmq", trailing);
    // The same documents inflated, for the target's second reading of its
    // input as inflated data.
    Write(folder, "several-fruits.raw", SerializeScene(several));
    Write(folder, "negative-count.raw", negative);
    Write(folder, "truncated-data.raw", data);
    return 0;
}

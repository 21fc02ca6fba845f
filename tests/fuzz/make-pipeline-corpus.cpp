// Writes the seed corpus of the pipeline target: every document of the scene
// reader's seeds, each at one of the screens below in turn, and documents of
// extreme positions, sizes and every mode value at every one of them, for
// every output. Six bytes come before the document: the screen's place in
// the target's table, then the output at byte 2 and the fruit at byte 5.
//
// Built by hand from the repository's top folder, with the scene and engine
// libraries of a build: g++ -std=c++20 -I. -Itests make-pipeline-corpus.cpp
// EmptyResources.cpp libpomarelle_scene.a libpomarelle_engine.a -lz, then run
// with the scene seeds and the folder to write to (tests/fuzz/corpus/scene
// tests/fuzz/corpus/pipeline).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/Drawing.h"
#include "engine/Zlib.h"
#include "scene/SceneDocument.h"
#include "support/ExtremeScenes.h"

using namespace pomarelle;

namespace {

struct Screen {
    const char* Name;
    std::uint8_t Index; // in the target's table of screens
};

constexpr Screen kScreens[] = {{"smallest", 0}, {"default", 2}, {"largest", 1}, {"small", 3}};
constexpr const char* kOutputs[] = {"print", "picture", "fruit"};

void WriteAtScreen(const std::string& folder, const std::string& name,
                   const std::vector<std::uint8_t>& document, const Screen& screen,
                   std::uint8_t output, std::uint8_t fruit) {
    std::vector<std::uint8_t> bytes = {screen.Index, 0, output, 0, 0, fruit};
    bytes.insert(bytes.end(), document.begin(), document.end());
    const std::string path =
        folder + "/" + name + "-" + screen.Name + "-" + kOutputs[output];
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// fruit: the place of the fruit whose outputs are composed, 0 for the first.
void WriteAtEveryScreen(const std::string& folder, const std::string& name,
                        const std::vector<std::uint8_t>& document, std::uint8_t fruit) {
    for (const Screen& screen : kScreens) {
        for (std::uint8_t output = 0; output < std::size(kOutputs); ++output) {
            WriteAtScreen(folder, name, document, screen, output, fruit);
        }
    }
}

TLayerRecord Record(std::int32_t image, std::int32_t left, std::int32_t top, std::int32_t mode) {
    TLayerRecord r;
    r.Image = image;
    r.Left = left;
    r.Top = top;
    r.Width = 100;
    r.Height = 100;
    r.Mode = mode;
    r.Flags = lfMovable;
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCENE-SEEDS OUT\n", argv[0]);
        return 2;
    }
    const std::string seeds = argv[1];
    const std::string folder = argv[2];

    std::vector<std::filesystem::path> documents;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        if (entry.path().extension() == ".vmq") {
            documents.push_back(entry.path());
        }
    }
    std::sort(documents.begin(), documents.end());
    for (std::size_t i = 0; i < documents.size(); ++i) {
        std::ifstream in(documents[i], std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        WriteAtScreen(folder, documents[i].stem().string(), bytes,
                      kScreens[i % std::size(kScreens)], std::uint8_t(i % std::size(kOutputs)),
                      std::uint8_t(i % kFruitCount));
    }

    WriteAtEveryScreen(folder, "hundred-frames", EncodeScene(testing::HundredExtremeFrames()), 6);

    // Every mode value, the six blit modes, the frame, the hidden one and
    // values that draw nothing, each fruit at every pair of extreme corners.
    constexpr std::int32_t kModes[] = {dmCopy,
                                       dmKeyed,
                                       dmFrame,
                                       dmAnd,
                                       dmOr,
                                       dmBlend,
                                       dmXor,
                                       dmHidden,
                                       0,
                                       3,
                                       -1,
                                       std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()};
    TSceneDocument modes;
    std::int32_t image = 0;
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        for (std::int32_t mode : kModes) {
            for (std::int32_t left : testing::kExtremeCorners) {
                for (std::int32_t top : testing::kExtremeCorners) {
                    if ((left ^ top ^ mode) % 3 != 0 && mode != dmFrame) {
                        continue; // a third of the pairs keeps the document small
                    }
                    modes.Fruits[f].push_back(Record(image++ % 11, left, top, mode));
                }
            }
        }
    }
    WriteAtEveryScreen(folder, "every-mode", EncodeScene(modes), 0);

    // The record's own size fields at their limits; the drawn size is the
    // picture's, whatever they say.
    TSceneDocument sizes;
    constexpr std::int32_t kSizes[] = {std::numeric_limits<std::int32_t>::min(), -1, 0,
                                       std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t mode : {dmFrame, dmCopy, dmKeyed}) {
        for (std::int32_t width : kSizes) {
            for (std::int32_t height : kSizes) {
                TLayerRecord r = Record(3, 2147483000, -2147483000, mode);
                r.Width = width;
                r.Height = height;
                sizes.Fruits[std::size_t(mode) % kFruitCount].push_back(r);
            }
        }
    }
    WriteAtEveryScreen(folder, "record-sizes", EncodeScene(sizes), std::uint8_t(dmFrame % kFruitCount));
    return 0;
}

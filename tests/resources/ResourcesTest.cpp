/*
 * Checks the data built into the program: pictures are decoded through LoadPicterFromResource,
 * while sounds, the cursor and the tables are fetched as raw bytes by FindDataResource. The
 * picture tests take their names from the helper lists, go through Load and then look at size, key
 * colour or single pixels. The sound and cursor tests read header fields at fixed byte offsets, so
 * they first assert that the resource exists and is long enough. Each test stands alone and shares
 * no state with the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/DataResources.h"
#include "engine/RGBPicter.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

struct Expected {
    std::string Name;
    int Width, Height;
};

std::vector<Expected> NamedPictures() {
    std::vector<Expected> all = {
        {"abc1", 345, 470},      {"abc2", 287, 473},      {"abc3", 328, 460},
        {"abc4", 506, 498},      {"abc5", 327, 382},      {"abc6", 251, 459},
        {"abc7", 322, 437},      {"abc8", 322, 372},      {"abc9", 351, 336},
        {"abc10", 235, 405},     {"abc11", 592, 673},     {"SmlButton31", 250, 18},
        {"SmlButton34", 26, 26}, {"SmlButton35", 26, 26}, {"ttlb", 269, 39},
        {"iconmain", 32, 32},    {"SmlButton47", 19, 18}, {"SmlButton48", 19, 18},
    };
    for (int i = 1; i <= 30; ++i) {
        all.push_back({"SmlButton" + std::to_string(i), 75, 75});
    }
    // The gaps in this list matter: 31, 34, 35, 47 and 48 already have sizes of their own in the
    // table above, and a second entry here would demand two sizes of one picture.
    for (int i : {32, 33, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 49, 50, 51, 52}) {
        all.push_back({"SmlButton" + std::to_string(i), 32, 32});
    }
    return all;
}

// Pictures drawn with their key colour left out; every other one is opaque.
std::vector<std::string> KeyedPictures() {
    std::vector<std::string> names = {"SmlButton47", "SmlButton48"};
    for (int i = 1; i <= 16; ++i) {
        // abc11 is opaque, so its border need not hold any key colour and the flood fill would
        // have nothing to start from.
        if (i != 11) {
            names.push_back("abc" + std::to_string(i));
        }
    }
    for (int i = 1; i <= 30; ++i) {
        names.push_back("SmlButton" + std::to_string(i));
    }
    for (int i = 1; i <= 36; ++i) {
        names.push_back("Moving" + std::to_string(i));
    }
    return names;
}

// Does not fail by itself when a picture is missing. The caller has to look at the messages or at
// the picture's width.
TRGBPicter Load(const std::string& name, testing::FakeMessages& messages) {
    TRGBPicter p;
    LoadPicterFromResource(p, name, 1.0, messages);
    return p;
}

TEST(Resources, EveryNamedPictureHasItsSize) {
    for (const Expected& e : NamedPictures()) {
        // A new collector for each picture, so that a message is blamed on the name that caused
        // it.
        testing::FakeMessages messages;
        TRGBPicter p = Load(e.Name, messages);
        EXPECT_TRUE(messages.Messages.empty()) << e.Name << " is missing";
        EXPECT_EQ(p.Width, e.Width) << e.Name;
        EXPECT_EQ(p.Height, e.Height) << e.Name;
    }
    // For these names only a successful load is required; no exact size is pinned down.
    for (const char* name : {"abc12", "abc13", "abc14", "abc15", "abc16", "abc18", "abc19"}) {
        testing::FakeMessages messages;
        TRGBPicter p = Load(name, messages);
        EXPECT_GT(p.Width, 0) << name;
    }
}

TEST(Resources, KeyedPicturesHaveNoHoles) {
    // Every key-coloured pixel must reach the border through key-coloured
    // pixels; an enclosed one would show the stage through the figure.
    for (const std::string& name : KeyedPictures()) {
        testing::FakeMessages messages;
        TRGBPicter p = Load(name, messages);
        ASSERT_GT(p.Width, 0) << name;
        // Packed as 0xRRGGBB to match what PicterPixel returns; a key of 42, 255, 0 becomes
        // 0x2AFF00.
        const PackedColor key =
            PackedColor(p.KeyRed) << 16 | PackedColor(p.KeyGreen) << 8 | PackedColor(p.KeyBlue);
        const int w = p.Width, h = p.Height;
        std::vector<char> reached(std::size_t(w) * h, 0);
        // An explicit stack instead of recursion, because a fill may visit a large part of a
        // picture; abc4 alone has 506 x 498 = 251988 pixels.
        std::vector<std::pair<int, int>> stack;
        // Takes 0-based coordinates and may be called with ones outside the picture, so the bounds
        // test has to come before the index into reached. A pixel is marked when it is pushed, not
        // when it is popped, which puts it on the stack at most once and makes the fill end.
        // PicterPixel counts from 1, hence the + 1.
        auto push = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= w || y >= h) {
                return;
            }
            char& r = reached[std::size_t(y) * w + x];
            if (!r && PicterPixel(p, x + 1, y + 1) == key) {
                r = 1;
                stack.emplace_back(x, y);
            }
        };
        // The fill starts from the whole border, not from one corner, since the figure may touch
        // an edge and split the background into separate parts. Corners are offered twice and the
        // mark drops the second offer.
        for (int x = 0; x < w; ++x) {
            push(x, 0);
            push(x, h - 1);
        }
        for (int y = 0; y < h; ++y) {
            push(0, y);
            push(w - 1, y);
        }
        while (!stack.empty()) {
            // Copied out, not bound by reference, because pop_back and the pushes below would
            // leave a reference dangling.
            auto [x, y] = stack.back();
            stack.pop_back();
            // Only the four direct neighbours count. A key-coloured pixel that touches the
            // background just at a corner is still a hole.
            push(x + 1, y);
            push(x - 1, y);
            push(x, y + 1);
            push(x, y - 1);
        }
        // The figure count guards the other extreme: a picture made of nothing but key colour has
        // no holes and would otherwise pass.
        int holes = 0, figure = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool isKey = PicterPixel(p, x + 1, y + 1) == key;
                holes += isKey && !reached[std::size_t(y) * w + x];
                figure += !isKey;
            }
        }
        EXPECT_EQ(holes, 0) << name;
        EXPECT_GT(figure, 0) << name << " shows nothing";
    }
}

TEST(Resources, PartsAndFruitsUseTheirKeyColours) {
    testing::FakeMessages messages;
    for (int i = 1; i <= 36; ++i) {
        TRGBPicter p = Load("moving" + std::to_string(i), messages);
        // Both sides deduce std::array<int, 3>, so all three channels are compared at once and a
        // failure prints them together.
        EXPECT_EQ((std::array{p.KeyRed, p.KeyGreen, p.KeyBlue}), (std::array{42, 255, 0})) << i;
    }
    for (int i = 1; i <= 10; ++i) {
        TRGBPicter p = Load("abc" + std::to_string(i), messages);
        EXPECT_EQ((std::array{p.KeyRed, p.KeyGreen, p.KeyBlue}), (std::array{8, 249, 252})) << i;
    }
}

// Reads four bytes, lowest first: 44 AC 00 00 in hex gives 0xAC44 = 44100. The top byte is widened
// before its shift because a value of 128 or more would otherwise move into the sign bit of an
// int.
std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

TEST(Resources, SoundsAreMonoWaveFilesAt44100) {
    const char* names[] = {
        "SndLemon",  "SndCherry",  "SndApple",      "SndPumpkin",  "SndPeach",  "SndPineapple",
        "SndTomato", "SndOrange",  "SndWatermelon", "SndPear",     "SndBowtie", "SndEar",
        "SndEye",    "SndEyebrow", "SndHat",        "SndMustache", "SndPocket", "SndWalkingstick",
        "SndWatch",  "SndNose",    "SndMouth"};
    for (const char* name : names) {
        const auto wave = FindDataResource(name);
        ASSERT_TRUE(wave) << name;
        // 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data chunk header make 44, so a
        // longer file has room for at least one sample byte.
        ASSERT_GT(wave->size(), 44u) << name;
        const std::uint8_t* b = wave->data();
        EXPECT_EQ(std::memcmp(b, "RIFF", 4), 0) << name;
        // Also proves that the format chunk comes first, which the fixed offsets below rely on.
        EXPECT_EQ(std::memcmp(b + 8, "WAVEfmt ", 8), 0) << name;
        EXPECT_EQ(b[20] | b[21] << 8, 1) << name << " is PCM";
        EXPECT_EQ(b[22] | b[23] << 8, 1) << name << " is mono";
        EXPECT_EQ(Le32(b + 24), 44100u) << name;
        const int bits = b[34] | b[35] << 8;
        EXPECT_EQ(bits, std::string(name) == "SndPear" ? 16 : 8) << name;
    }
}

TEST(Resources, TheCursorAndTheTablesArePresent) {
    const auto cursor = FindDataResource("curGrabHand");
    ASSERT_TRUE(cursor);
    // 32 x 32 premultiplied pixels after the header: clear corners, an
    // opaque palm, and no colour channel above its alpha.
    ASSERT_EQ(cursor->size(), 4u + 32 * 32 * 4);
    const std::uint8_t* b = cursor->data();
    EXPECT_EQ(b[0] | b[1] << 8, 32);
    EXPECT_EQ(b[2] | b[3] << 8, 32);
    const std::uint8_t* px = b + 4;
    EXPECT_EQ(px[3], 0) << "top-left corner";
    // Row 16, column 16 is pixel 528, and its alpha is the fourth byte, at offset 2115.
    EXPECT_EQ(px[(16 * 32 + 16) * 4 + 3], 255) << "centre";
    for (std::size_t i = 0; i < 32 * 32; ++i) {
        const std::uint8_t* p = px + i * 4;
        ASSERT_LE(std::max({p[0], p[1], p[2]}), p[3]) << "pixel " << i;
    }
    for (const char* table : {"zzs", "zzx", "zzq"}) {
        const auto t = FindDataResource(table);
        ASSERT_TRUE(t) << table;
        EXPECT_FALSE(t->empty());
    }
}

} // namespace
} // namespace pomarelle

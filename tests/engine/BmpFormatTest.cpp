/*
 * Saves sample pictures with SavePicterToBmp and inspects the file byte by byte. The first test
 * checks header fields, the gap before the pixels, row padding and each pixel against the picture
 * in memory; the second saves over an existing longer file. Both expect that no message is shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PictureSamples.h"
#include "engine/formats/BmpFormat.h"
#include "support/FakeMessages.h"
#include "support/ScratchFolder.h"

namespace pomarelle {
namespace {

namespace fs = std::filesystem;
using testing::FakeMessages;
using testing::ScratchFolder;

std::vector<std::uint8_t> ReadAll(const fs::path& path) {
    // Binary mode keeps a byte that looks like a line ending from being changed on the way in.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SavePicterToBmp, WritesPaddedRowsThatLoadBack) {
    FakeMessages messages;
    TRGBPicter p = Load("PAT37", 1.0, messages);
    const ScratchFolder scratch("pomarelle-engine");
    const fs::path file = scratch.Path() / "p37.bmp";
    SavePicterToBmp(p, file, messages);
    EXPECT_TRUE(messages.Messages.empty());
    const auto bytes = ReadAll(file);
    // 37 pixels take 111 bytes, padded to 112; five rows and the 64 bytes before them make 624.
    ASSERT_EQ(bytes.size(), 64u + 112 * 5);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(bytes[10], 64);
    EXPECT_EQ(bytes[14], 40);
    EXPECT_EQ(bytes[28], 24);
    // The two headers end at byte 54 and the pixels begin at 64; the bytes between have to be
    // zero.
    for (int i = 54; i < 64; ++i) {
        EXPECT_EQ(bytes[std::size_t(i)], 0);
    }
    // File rows run bottom first; each ends in one zero byte of padding.
    for (int row = 0; row < 5; ++row) {
        const std::uint8_t* r = bytes.data() + 64 + 112 * row;
        EXPECT_EQ(r[111], 0);
        for (int x = 0; x < 37; ++x) {
            const PackedColor c = PackedColor(r[3 * x]) | PackedColor(r[3 * x + 1]) << 8 |
                                  PackedColor(r[3 * x + 2]) << 16;
            // PicterPixel counts from 1 and from the top, so file row 0 is y = 5 and file row 4 is
            // y = 1.
            EXPECT_EQ(c, PicterPixel(p, x + 1, 5 - row));
        }
    }
    // The picture itself is unchanged by the save.
    EXPECT_EQ(PatternY(PicterPixel(p, 1, 1)), 0);
}

TEST(SavePicterToBmp, ReplacesALongerFileWhole) {
    FakeMessages messages;
    TRGBPicter p = Load("PAT345", 1.0, messages);
    const ScratchFolder scratch("pomarelle-engine");
    const fs::path file = scratch.Path() / "big.bmp";
    // 600000 bytes are more than the 486984 of the new picture, so a save that did not cut the
    // file would leave old bytes at its end.
    std::ofstream(file) << std::string(600000, 'x');
    SavePicterToBmp(p, file, messages);
    EXPECT_EQ(fs::file_size(file), 486984u);
    EXPECT_TRUE(messages.Messages.empty());
}

} // namespace
} // namespace pomarelle

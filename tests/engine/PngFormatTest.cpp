/*
 * Tests the PNG writer by taking its output apart independently of it, and checks how the picture
 * saves deal with files. Chunks walks the encoded bytes and verifies every CRC with zlib; the
 * tests then inflate the IDAT data and look at the filter byte that leads each row. The save tests
 * use scratch folders on disk, once over an existing file and then with targets that cannot be
 * created.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <zlib.h>

#include "PictureSamples.h"
#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"
#include "engine/formats/PngFormat.h"
#include "support/FakeMessages.h"
#include "support/ScratchFolder.h"

namespace pomarelle {
namespace {

namespace fs = std::filesystem;
using testing::FakeMessages;
using testing::ScratchFolder;

// PNG stores its integers with the highest byte first, so 00 00 01 2C reads as 300. Each byte is
// widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit a signed int.
std::uint32_t Be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 |
           std::uint32_t(p[3]);
}

// One chunk without its length and CRC: the four-letter type and the data, which may be empty.
struct Chunk {
    std::string Type;
    std::vector<std::uint8_t> Data;
};

// Splits a PNG file into its chunks, checking each CRC on the way.
std::vector<Chunk> Chunks(const std::vector<std::uint8_t>& file) {
    std::vector<Chunk> chunks;
    EXPECT_GE(file.size(), 8u);
    EXPECT_TRUE(std::equal(png::kSignature.begin(), png::kSignature.end(), file.begin()));
    // The chunks start right after the 8-byte signature.
    std::size_t at = 8;
    // 12 bytes is the smallest chunk: length, type and CRC at four bytes each, with no data.
    while (at + 12 <= file.size()) {
        const std::uint32_t length = Be32(&file[at]);
        // The loop condition keeps this subtraction from going below zero, and comparing this way
        // avoids adding an unchecked length to the position.
        if (file.size() - at - 12 < length) {
            ADD_FAILURE() << "chunk at " << at << " runs past the end";
            break;
        }
        const std::uint8_t* type = &file[at + 4];
        // The CRC follows the data and covers the type and the data, but not the length field.
        const std::uint32_t crc = Be32(type + 4 + length);
        EXPECT_EQ(crc, std::uint32_t(crc32(0L, type, 4 + length))) << "chunk at " << at;
        chunks.push_back({std::string(type, type + 4), {type + 4, type + 4 + length}});
        at += 12 + length;
    }
    // A tail of fewer than 12 bytes ends the loop early and is caught here.
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    return chunks;
}

TEST(EncodePng, WritesHeaderRowsAndEndInChunksWithTheirCrcs) {
    // Besides an ordinary size these are the smallest picture and one whose height, 300, needs two
    // bytes, which would expose a wrong byte order.
    for (const auto& [w, h] : {std::pair{37, 7}, std::pair{1, 1}, std::pair{2, 300}}) {
        const auto picture = RowsOfEveryKind(w, h);
        const std::vector<Chunk> chunks = Chunks(EncodePng(*picture));
        ASSERT_EQ(chunks.size(), 3u) << w << "x" << h;
        EXPECT_EQ(chunks[0].Type, "IHDR");
        EXPECT_EQ(chunks[1].Type, "IDAT");
        EXPECT_EQ(chunks[2].Type, "IEND");
        EXPECT_TRUE(chunks[2].Data.empty());

        const std::vector<std::uint8_t>& ihdr = chunks[0].Data;
        ASSERT_EQ(ihdr.size(), 13u);
        EXPECT_EQ(Be32(&ihdr[0]), std::uint32_t(w));
        EXPECT_EQ(Be32(&ihdr[4]), std::uint32_t(h));
        // 8 bits, truecolour, deflate, adaptive filters, no interlace.
        EXPECT_EQ(std::vector<std::uint8_t>(ihdr.begin() + 8, ihdr.end()),
                  (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));

        // One filter byte and three bytes a pixel for every row.
        const std::vector<std::uint8_t> rows = InflateWhole(chunks[1].Data);
        const std::size_t stride = std::size_t(w) * 3 + 1;
        ASSERT_EQ(rows.size(), stride * std::size_t(h)) << w << "x" << h;
        for (int y = 0; y < h; ++y) {
            // Filter types 0, 1 and 2 are none, sub and up; the format's other two, 3 and 4, must
            // not appear.
            EXPECT_LE(rows[stride * std::size_t(y)], 2) << "row " << y;
        }
    }
}

// The sample's rows ask for none, up and sub in turn, so a decoder that
// reads the file back meets every filter the writer uses.
TEST(EncodePng, ChoosesTheFilterThatSuitsEachRow) {
    const auto picture = RowsOfEveryKind(37, 6);
    const std::vector<Chunk> chunks = Chunks(EncodePng(*picture));
    ASSERT_EQ(chunks.size(), 3u);
    const std::vector<std::uint8_t> rows = InflateWhole(chunks[1].Data);
    // 37 pixels of three bytes plus the filter byte make 112 bytes a row, so the filter of row 2
    // is at offset 224.
    const std::size_t stride = 37 * 3 + 1;
    ASSERT_EQ(rows.size(), stride * 6);
    for (int y = 0; y < 6; ++y) {
        // The sample's row kinds come in the order none, up, sub, whose codes are 0, 2, 1.
        const int expected = y % 3 == 0 ? 0 : y % 3 == 1 ? 2 : 1;
        EXPECT_EQ(rows[stride * std::size_t(y)], expected) << "row " << y;
    }
}

TEST(SavePicterToPng, WritesTheEncodedBytesOverALongerFile) {
    FakeMessages messages;
    const auto picture = Noise(37, 5, 3);
    const ScratchFolder scratch("pomarelle-engine");
    const fs::path file = scratch.Path() / "p.png";
    // The old content is far longer than the PNG of a picture with 555 bytes of pixels, so a save
    // that did not truncate the file would leave a tail of x. The temporary stream closes at the
    // end of this statement, before the save opens the file.
    std::ofstream(file) << std::string(600000, 'x');
    SavePicterToPng(*picture, file, messages);
    EXPECT_TRUE(messages.Messages.empty());
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, EncodePng(*picture));
}

// Both picture saves report a file that cannot be made alike, and write
// nothing in its place.
TEST(PictureSaves, ReportAFileThatCannotBeCreated) {
    using Save = void (*)(const TRGBPicter&, const std::string&, IMessages&);
    struct Case {
        const char* Extension;
        Save Write;
    };
    FakeMessages messages;
    auto p = NewPicter(4, 4, 0xFFFFFF);
    // Each format gets its own scratch folder, so nothing one save leaves behind can affect the
    // checks on the other.
    for (const Case& c : {Case{".bmp", &SavePicterToBmp}, Case{".png", &SavePicterToPng}}) {
        const ScratchFolder scratch("pomarelle-engine");
        const fs::path dir = scratch.Path();
        fs::create_directories(dir / "a-folder");
        // The first target lies in a folder that does not exist, and the second is itself a
        // folder; neither can be opened as a file for writing.
        for (const fs::path& target :
             {dir / "missing" / (std::string("x") + c.Extension), dir / "a-folder"}) {
            // Without this the count below would include the message from the previous target.
            messages.Messages.clear();
            c.Write(*p, target, messages);
            ASSERT_EQ(messages.Messages.size(), 1u) << target;
            EXPECT_EQ(messages.Messages[0].Text, "Can't create the file");
            EXPECT_EQ(messages.Messages[0].Caption, "Error");
            EXPECT_EQ(messages.Messages[0].Icon, MessageIcon::Error);
        }
        // A failed save must neither create the missing parent folder nor replace or fill the
        // existing one.
        EXPECT_FALSE(fs::exists(dir / "missing")) << c.Extension;
        EXPECT_TRUE(fs::is_directory(dir / "a-folder")) << c.Extension;
        EXPECT_TRUE(fs::is_empty(dir / "a-folder")) << c.Extension;
    }
}

} // namespace
} // namespace pomarelle

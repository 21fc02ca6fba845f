/*
 * Checks the resources command against the program's own resource table. One test reads the
 * listing line by line, one extracts everything into a new folder and compares a picture, a sound,
 * a layout and a cursor with what is stored or known of them, and one gives a plain file as the
 * target folder. The number of lines and of files has to equal the size of the table, so a
 * resource left out is noticed even if no case names it.
 */
#include <cstring>

#include "CliFixture.h"
#include "engine/DataResources.h"
#include "play/LayoutLoader.h"

namespace pomarelle::testing {
namespace {

using CliResources = CliFixture;

// Returns the listing line that starts with the name, or an empty string. The space added to the
// name keeps MOVING1 from matching MOVING10. Just the first hit is looked at: if it lies in the
// middle of a line, the answer is empty.
std::string LineOf(const std::string& listing, const std::string& name) {
    const std::size_t at = listing.find(name + " ");
    if (at == std::string::npos || (at > 0 && listing[at - 1] != '\n')) {
        return {};
    }
    return listing.substr(at, listing.find('\n', at) - at);
}

TEST_F(CliResources, ListsEveryResourceWithWhatItIs) {
    const CliRun run = Run({"resources"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::size_t lines = 0;
    for (const char c : run.Out) {
        lines += c == '\n';
    }
    EXPECT_EQ(lines, DataResourceTable().size());
    const std::string abc11 = std::to_string(FindDataResource("abc11")->size());
    const struct {
        const char* Name;
        std::vector<std::string> Shows;
    } cases[] = {
        {"ABC11", {" picture ", " " + abc11 + " bytes", " 592x673 ", " key 143,214,255"}},
        {"MOVING1", {" picture ", " key "}},
        {"SNDLEMON", {" sound "}},
        {"ZZQ", {" layout "}},
        {"CURGRABHAND", {" cursor "}},
    };
    for (const auto& c : cases) {
        const std::string line = LineOf(run.Out, c.Name);
        ASSERT_FALSE(line.empty()) << c.Name << " is not listed";
        for (const std::string& s : c.Shows) {
            // The space added to the line lets a pattern that ends in a space also match at the
            // very end.
            EXPECT_NE((line + " ").find(s), std::string::npos) << line;
        }
    }
    EXPECT_EQ(LineOf(run.Out, "SNDLEMON").find("key"), std::string::npos);
}

TEST_F(CliResources, ExtractWritesFilesThatDecode) {
    const std::filesystem::path out = dir / "made" / "here";
    const CliRun run = Run({"resources", "--extract", out.string()});
    ASSERT_EQ(run.Status, 0) << run.Err;
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(out)) {
        ++files;
    }
    EXPECT_EQ(files, DataResourceTable().size());

    // A picture: the program's own BMP layout, pixels from byte 64, and the
    // key colour in the top-left pixel (the last row of the file).
    const auto bmp = ReadBytes(out / "ABC11.bmp");
    ASSERT_EQ(BmpSize(bmp), (Point{592, 673}));
    EXPECT_EQ(bmp[28], 24);
    // Rows are padded to a multiple of four bytes: 592 * 3 is 1776, which already is one, so no
    // padding is added here.
    const std::size_t row = (592 * 3 + 3) / 4 * 4;
    ASSERT_EQ(bmp.size(), 64 + row * 673);
    // Rows are stored bottom first, so the top one is the last, number 672. Each pixel holds blue,
    // green, red, hence the indices 2, 1, 0 below.
    const std::uint8_t* topLeft = bmp.data() + 64 + row * 672;
    EXPECT_EQ((std::vector<int>{topLeft[2], topLeft[1], topLeft[0]}),
              (std::vector<int>{143, 214, 255}));

    const auto wave = ReadBytes(out / "SNDLEMON.wav");
    const auto stored = *FindDataResource("SndLemon");
    // With both end iterators given, a difference in length also counts as unequal.
    EXPECT_TRUE(std::equal(wave.begin(), wave.end(), stored.begin(), stored.end()));
    EXPECT_EQ(std::memcmp(wave.data(), "RIFF", 4), 0);

    const auto table = ReadBytes(out / "ZZQ.txt");
    const std::string text(table.begin(), table.end());
    EXPECT_EQ(text, LayoutText("zzq"));
    EXPECT_NE(text.find("MOVING36"), std::string::npos) << "unscrambled";

    // The cursor with its alpha, no longer premultiplied: a clear corner
    // and an opaque centre.
    const auto cursor = ReadBytes(out / "CURGRABHAND.pam");
    const std::string header =
        "P7\nWIDTH 32\nHEIGHT 32\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    ASSERT_EQ(cursor.size(), header.size() + 32 * 32 * 4);
    EXPECT_EQ(std::string(cursor.begin(), cursor.begin() + std::ptrdiff_t(header.size())), header);
    // Alpha is the fourth byte of a pixel. The centre is row 16, column 16, so its alpha lies (16
    // * 32 + 16) * 4 + 3 = 2115 bytes after the header.
    EXPECT_EQ(cursor[header.size() + 3], 0);
    EXPECT_EQ(cursor[header.size() + (16 * 32 + 16) * 4 + 3], 255);
}

TEST_F(CliResources, ExtractIntoAFileFails) {
    WriteBytes(File("plain"), {1, 2, 3});
    const CliRun run = Run({"resources", "--extract", File("plain")});
    // The command line itself is well formed, so the failure gives status 1 and not the 2 of a
    // usage error.
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("can't create the folder"), std::string::npos) << run.Err;
}

} // namespace
} // namespace pomarelle::testing

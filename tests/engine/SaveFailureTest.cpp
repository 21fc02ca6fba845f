/*
 * Saves a picture over an existing file on a full disk and checks that one error message appears,
 * the old bytes survive and no partial file stays behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/RGBPicter.h"
#include "engine/formats/BmpFormat.h"
#include "support/FakeMessages.h"
#include "support/TmpfsMount.h"

namespace pomarelle {
namespace {

namespace fs = std::filesystem;

TEST(SavePicterToBmp, AFullFileSystemLeavesTheOldFileWhole) {
    testing::TmpfsMount disk("256k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    const fs::path target = disk.Path() / "picture.bmp";
    const std::string old(5000, 'o');
    // The temporary stream closes at the end of this statement, so the 5000 bytes are written out
    // before FillUp takes the space that is left.
    std::ofstream(target, std::ios::binary) << old;
    disk.FillUp();

    testing::FakeMessages messages;
    // With rows padded to 1036 bytes, 470 of them come to 486920 bytes, more than the whole 256k
    // disk could hold.
    auto big = NewPicter(345, 470, 0x336699);
    SavePicterToBmp(*big, target, messages);

    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0].Text, "Can't write to file");
    EXPECT_EQ(messages.Messages[0].Caption, "Error");
    EXPECT_EQ(messages.Messages[0].Icon, MessageIcon::Error);
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    // Nothing but the old file and the fillers is left behind.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(disk.Path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 3);
}

} // namespace
} // namespace pomarelle

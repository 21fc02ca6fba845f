#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/DataResources.h"
#include "engine/GraphicsEx.h"

namespace pomarelle {
namespace {

TEST(TGraphicsEx, DescribesATopDownBlackBuffer) {
    TGraphicsEx buffer(848, 714);
    EXPECT_EQ(buffer.BitmapInfo.Size, 40u);
    EXPECT_EQ(buffer.BitmapInfo.Width, 848);
    EXPECT_EQ(buffer.BitmapInfo.Height, -714);
    EXPECT_EQ(buffer.BitmapInfo.BitCount, 24);
    EXPECT_EQ(buffer.BitmapInfo.Planes, 1);
    EXPECT_EQ(buffer.Picter().Width, 848);
    EXPECT_EQ(PicterPixel(buffer.Picter(), 848, 714), 0u);
    EXPECT_THROW(TGraphicsEx(310, 10), std::invalid_argument);
}

TEST(PicterToBitmap, PadsRowsToFourBytes) {
    auto p = NewPicter(310, 3, 0x102030);
    const auto bitmap = PicterToBitmap(*p);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->RowBytes, 932);
    EXPECT_EQ(bitmap->Info.Height, -3);
    EXPECT_EQ(bitmap->Bits.size(), 932u * 3);
    for (int row = 0; row < 3; ++row) {
        const std::uint8_t* r = bitmap->Bits.data() + 932 * row;
        EXPECT_EQ(r[0], 0x30);
        EXPECT_EQ(r[929], 0x10);
        EXPECT_EQ(r[930], 0);
        EXPECT_EQ(r[931], 0);
    }
}

TEST(FindDataResource, IgnoresCaseAndReportsAbsence) {
    const auto a = FindDataResource("abc11");
    const auto b = FindDataResource("AbC11");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->data(), b->data());
    EXPECT_FALSE(FindDataResource("abc111"));
    EXPECT_FALSE(FindDataResource(""));
    const auto empty = FindDataResource("empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// Handing a resource's pages back must never change what it holds: the bytes
// read after it are the file's own, and bytes that are not the program's
// mapped resources (here a copy on the heap) are not touched at all.
TEST(ReleaseDataResourcePages, LeavesEveryByteAsItWas) {
    const auto pattern = FindDataResource("pat345");
    ASSERT_TRUE(pattern);
    const std::span<const std::uint8_t> block = DataResourceFileBlock();
    ASSERT_GE(pattern->data(), block.data()); // the test program maps its own
    ASSERT_LE(pattern->data() + pattern->size(), block.data() + block.size());
    ASSERT_GT(pattern->size(), 16u * 4096u);
    const std::vector<std::uint8_t> before(pattern->begin(), pattern->end());

    ReleaseDataResourcePages(*pattern);
    EXPECT_TRUE(std::equal(pattern->begin(), pattern->end(), before.begin()));
    ReleaseDataResourcePages(block);
    EXPECT_TRUE(std::equal(pattern->begin(), pattern->end(), before.begin()));

    std::vector<std::uint8_t> heap(before);
    ReleaseDataResourcePages(heap);
    EXPECT_EQ(heap, before);
}

} // namespace
} // namespace pomarelle

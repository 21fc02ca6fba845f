/*
 * Checks how a layer list becomes pixels and how a layer changes its look. The fixture paints
 * lists with RenderLayers into a small picture of one known colour, then reads single pixels back
 * or compares whole pictures. The SetLayerState tests need no target; they look only at the
 * layer's fields. Layer positions count from 0 while PicterPixel counts from 1, so expected pixels
 * lie one further right and down than the layer's own numbers.
 */
#include <gtest/gtest.h>

#include <limits>

#include "SceneTestSupport.h"
#include "engine/Drawing.h"
#include "scene/LayerDrawing.h"

namespace pomarelle {
namespace {

using testing::PictureShelf;

class RenderLayersTest : public ::testing::Test {
protected:
    static constexpr PackedColor kBackground = 0x102030;
    // The list is built on the shelf's pictures, so the shelf has to be declared first: members
    // are constructed in this order and destroyed in reverse.
    PictureShelf shelf;
    TListOfLayers list{shelf.pictures};
    PicterPtr target = NewPicter(40, 40, kBackground);

    // Looks at the whole target, last row and column included, so one stray pixel is enough to
    // fail.
    bool Untouched() const {
        for (std::int32_t y = 1; y <= target->Height; ++y) {
            for (std::int32_t x = 1; x <= target->Width; ++x) {
                if (PicterPixel(*target, x, y) != kBackground) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(RenderLayersTest, HiddenLayersAndLayersWithoutPictureDrawNothing) {
    // As large as the target, so anything drawn for it would be noticed.
    list.AddHotArea(0, 0, 40, 40, 25);
    TLayer* none = list.AddLayer(0, 0, 0, dmCopy, lfStatic);
    // Set afterwards, because AddLayer itself refuses an index of -1.
    none->Image = -1;
    TLayer* hidden = list.AddLayer(0, 0, 0, dmHidden, lfStatic);
    (void)hidden;
    RenderLayers(*target, list);
    EXPECT_TRUE(Untouched());
}

TEST_F(RenderLayersTest, DrawsBottomUpSoTheTopLayerWins) {
    const std::int32_t red = shelf.pictures.AddBlank(4, 4, 0xFF0000);
    const std::int32_t blue = shelf.pictures.AddBlank(4, 4, 0x0000FF);
    // Red covers 1-based columns 3 to 6 and blue 5 to 8, both on rows 4 to 7, so column 5 shows
    // which one was painted last.
    list.AddLayer(2, 3, red, dmCopy, lfStatic);
    list.AddLayer(4, 3, blue, dmCopy, lfStatic);
    RenderLayers(*target, list);
    EXPECT_EQ(PicterPixel(*target, 3, 4), 0xFF0000u);   // red alone
    EXPECT_EQ(PicterPixel(*target, 5, 4), 0x0000FFu);   // overlap: blue on top
    EXPECT_EQ(PicterPixel(*target, 8, 4), 0x0000FFu);   // blue's last column
    EXPECT_EQ(PicterPixel(*target, 9, 4), kBackground); // past it
}

TEST_F(RenderLayersTest, AFrameIncludesItsLastColumnAndRow) {
    list.AddFrame(5, 6, 10, 8);
    RenderLayers(*target, list);
    // 0-based corners (5, 6) and (14, 13) are 1-based (6, 7) and (15, 14).
    EXPECT_NE(PicterPixel(*target, 6, 7), kBackground);
    EXPECT_NE(PicterPixel(*target, 15, 14), kBackground);
    EXPECT_EQ(PicterPixel(*target, 16, 14), kBackground);
    EXPECT_EQ(PicterPixel(*target, 15, 15), kBackground);
}

// A frame's far corner is its position plus its size, which for a frame at
// the edge of the number range lies past it: the frame is drawn as the
// panel of those exact corners would be, including the last column or row
// that the fill's start corner is clamped into.
TEST_F(RenderLayersTest, FramesAtTheLimitsDrawTheirExactCorners) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Both ends of the number range, places near them, and frames that cross an edge of the
    // target: from -4 a width of 10 ends at column 5, from 35 it ends at 44. Used for both axes
    // this makes 49 frames.
    constexpr std::int32_t kPlaces[] = {kMin, kMin + 3, -4, 0, 35, kMax - 5, kMax};
    for (const std::int32_t left : kPlaces) {
        for (const std::int32_t top : kPlaces) {
            TListOfLayers frames{shelf.pictures};
            frames.AddFrame(left, top, 10, 7);
            PicterPtr drawn = NewPicter(40, 40, kBackground);
            RenderLayers(*drawn, frames);
            PicterPtr expected = NewPicter(40, 40, kBackground);
            SetDrawTarget(expected.get());
            // The last column is left + 9 and the last row top + 6. The sum is taken in 64 bits
            // since kMax + 9 does not fit in 32.
            DrawPanelFrame(left, top, std::int64_t(left) + 9, std::int64_t(top) + 6);
            // The draw target is global state, and the picture it points to goes away at the end
            // of this pass.
            SetDrawTarget(nullptr);
            ASSERT_TRUE(drawn->Pixels == expected->Pixels) << "frame at " << left << "," << top;
        }
    }
}

TEST_F(RenderLayersTest, APictureIndexOutsideTheListThrows) {
    TLayer* l = list.AddLayer(0, 0, 0, dmCopy, lfStatic);
    // Unlike -1, which means no picture and is skipped, an index past the end is an error at
    // drawing time.
    l->Image = 1000;
    EXPECT_THROW(RenderLayers(*target, list), PictureIndexError);
}

TEST(SetLayerState, SwitchesTheLookAndItsSize) {
    PictureShelf shelf;
    TListOfLayers list(shelf.pictures);
    // With no name for the pressed look the button falls back to the hot one, which is why lsDown
    // is expected to show ImageHot below.
    TLayer* b = list.AddButton(0, 0, "BTNUP", "BTNHOT", "", 3, 0, dmKeyed);
    struct Case {
        std::int32_t state;
        std::int32_t image;
        std::int32_t width;
    };
    for (const Case& c : {Case{lsHot, b->ImageHot, 32}, Case{lsDown, b->ImageHot, 32},
                          Case{lsUp, b->ImageUp, 30}}) {
        EXPECT_TRUE(SetLayerState(b, c.state, shelf.pictures));
        EXPECT_EQ(b->State, c.state);
        EXPECT_EQ(b->Image, c.image);
        EXPECT_EQ(b->Width, c.width);
    }
    // An unknown state is not refused: the call returns true and the button is up. Only a null
    // layer gives false.
    for (std::int32_t bad : {0, 4, -1}) {
        EXPECT_TRUE(SetLayerState(b, bad, shelf.pictures));
        EXPECT_EQ(b->State, lsUp);
        EXPECT_EQ(b->Width, 30);
    }
    EXPECT_FALSE(SetLayerState(nullptr, lsHot, shelf.pictures));
}

TEST(SetLayerState, AHotAreaKeepsNoPictureAndItsOwnSize) {
    PictureShelf shelf;
    TListOfLayers list(shelf.pictures);
    list.AddHotArea(0, 0, 77, 88, 25);
    TLayer* h = list.TopLayer();
    // There is no picture to take a size from, so the state changes while the box given to
    // AddHotArea stays.
    EXPECT_TRUE(SetLayerState(h, lsDown, shelf.pictures));
    EXPECT_EQ(h->State, lsDown);
    EXPECT_EQ(h->Image, -1);
    EXPECT_EQ(h->Width, 77);
    EXPECT_EQ(h->Height, 88);
}

} // namespace
} // namespace pomarelle

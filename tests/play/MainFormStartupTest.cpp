/*
 * These tests look at the form just after its start: sizes, window shape, loaded pictures, layers
 * and buttons, and the first paint. One test is run for several screen sizes and starts the form
 * itself, so that the size can vary. The others use the form as the common fixture starts it. The
 * scale is a divisor: the window and the drop zone shrink by it, while the picture buffers keep
 * their full size.
 */
#include "PlayFixture.h"

#include "engine/Drawing.h"

namespace pomarelle::testing {
namespace {

// W and H are the screen given to the start; the other fields are the results expected for it.
struct ScreenCase {
    std::int32_t W, H;
    double Scale;
    std::int32_t ClientW, ClientH, DropRight, DropBottom;
};

class StartupOnScreen : public PlayFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // Left empty because the screen size is a test parameter, and the test body calls Start with
    // it.
    void SetUp() override {}
};

TEST_P(StartupOnScreen, ScaleClientSizeDropZoneAndShapeFollowTheScreen) {
    const ScreenCase& c = GetParam();
    Start(c.W, c.H);
    EXPECT_DOUBLE_EQ(form->Scale(), c.Scale);
    EXPECT_EQ(desk->Window.ClientSize, (Point{c.ClientW, c.ClientH}));
    EXPECT_EQ(form->DropZone(), (Rect{0, 0, c.DropRight, c.DropBottom}));
    // Buffers never scale.
    EXPECT_EQ(form->BackBuffer().Width, 848);
    EXPECT_EQ(form->BackBuffer().Height, 714);
    EXPECT_EQ(form->Background().Height, 713);
    // The shape: an ellipse cut to the window, plus the column and the strip.
    ASSERT_EQ(desk->Window.Shape.size(), 4u);
    const Rect ellipse = desk->Window.Shape[0].Bounds;
    // The outline is divided by the scale and the fraction dropped: the right edge is 1008.9, so
    // 1008 at scale 1, and the left edge on 800 x 600 is 4.7, so 4.
    EXPECT_EQ(ellipse.Left, std::int32_t(6 / c.Scale));
    EXPECT_EQ(ellipse.Right, std::int32_t(158400.0L / 157.0L / c.Scale));
    EXPECT_EQ(desk->Window.Shape[2].Bounds.Left, form->Pictures().Item(0).Width);
    EXPECT_EQ(desk->Window.Shape[3].Bounds.Top, form->Pictures().Item(0).Height);
}

// A screen that holds 848 x 713 gets scale 1, even with an exact height. Otherwise 40 is taken off
// each side and the larger ratio wins: 713 / 560 on 800 x 600, but 848 / 760 on 800 x 800. The
// drop zone reaches 10 past the scaled stage width, so 592 becomes 464 + 10 = 474 on 800 x 600.
INSTANTIATE_TEST_SUITE_P(Screens, StartupOnScreen,
                         ::testing::Values(ScreenCase{1024, 768, 1.0, 848, 713, 602, 673},
                                           ScreenCase{800, 600, 713.0 / 560.0, 664, 559, 474, 528},
                                           ScreenCase{800, 800, 848.0 / 760.0, 759, 638, 540, 603},
                                           ScreenCase{640, 480, 713.0 / 440.0, 522, 439, 375, 415},
                                           ScreenCase{1000, 713, 1.0, 848, 713, 602, 673}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return std::to_string(info.param.W) + "x" +
                                    std::to_string(info.param.H);
                         });

TEST_F(PlayFixture, StartsOnTheAppleWithPicturesInTheirSlots) {
    EXPECT_EQ(form->CurrentFruit(), 3);
    TListOfImages& p = form->Pictures();
    EXPECT_EQ(p.Item(0).Name, "abc11");
    EXPECT_EQ(p.Item(0).Width, 592);
    EXPECT_EQ(p.Item(2).Name, "abc3");
    EXPECT_EQ(p.Item(2).Width, 328);
    EXPECT_EQ(p.Item(8).Name, "abc18");
    EXPECT_EQ(p.Item(9).Name, "abc19");
    EXPECT_EQ(form->FrameLayers().Count(), 29);
    EXPECT_EQ(form->PaletteLayers().Count(), 36);
    EXPECT_EQ(form->PaletteCount(), 36);
    EXPECT_GT(form->PaletteBase(), 9);
    ASSERT_TRUE(form->UndoButton());
    ASSERT_TRUE(form->RedoButton());
    EXPECT_TRUE(form->UndoButton()->Flags & lfDisabled);
    EXPECT_TRUE(form->RedoButton()->Flags & lfDisabled);
    EXPECT_TRUE(desk->Timer.On);
    // The streamed text is evaluated only when the check fails, so indexing the first message is
    // sound with an empty list.
    EXPECT_TRUE(desk->Messages.Messages.empty()) << desk->Messages.Messages[0].Text;
}

TEST_F(PlayFixture, EveryCommandAndFruitHasAButtonInsideTheShape) {
    for (std::int32_t id :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 17, 18, 19, 20, 21, 22, 25}) {
        const TLayer* b = Button(id);
        ASSERT_TRUE(b);
        EXPECT_GE(b->Left, 0) << id;
        EXPECT_LE(b->Left + b->Width, 848) << id;
        EXPECT_LE(b->Top + b->Height, 713) << id;
        // Clear of the corner the ellipse cuts away: outside the stage or inside the ellipse.
        const bool onStage = b->Left < 592 && b->Top < 673;
        if (onStage) {
            const double cx = (6 + 1008) / 2.0, cy = (3 + 1008) / 2.0;
            const double rx = (1008 - 6) / 2.0, ry = (1008 - 3) / 2.0;
            // Places the button's top left corner against the ellipse: a sum below 1 lies inside.
            // The stage corner at 0,0 gives about 2.04, so a button there would be cut away.
            const double dx = (b->Left - cx) / rx, dy = (b->Top - cy) / ry;
            EXPECT_LT(dx * dx + dy * dy, 1.0) << id;
        }
    }
    for (std::int32_t id = 41; id <= 51; ++id) {
        EXPECT_TRUE(Template(id)) << id;
    }
}

TEST_F(PlayFixture, TheBottomPanelMatchesTheLastFrame) {
    // Frame 29 and the extra panel share their corners at scale 1: the strip's
    // outline pixels are the outline colour after sharpening's border rule.
    const TLayer* last = form->FrameLayers().TopLayer();
    EXPECT_EQ(last->Left, 0);
    EXPECT_EQ(last->Top, 673);
    // The strip spans the full window, and 673 + 40 reaches its height of 713.
    EXPECT_EQ(last->Width, 848);
    EXPECT_EQ(last->Height, 40);
}

TEST_F(PlayFixture, PaintComposesOnlyWhenDirty) {
    EXPECT_TRUE(form->BufferDirty());
    const TRGBPicter& first = form->Paint();
    EXPECT_FALSE(form->BufferDirty());
    // The backdrop's top-left area shows in the buffer.
    EXPECT_EQ(PicterPixel(first, 300, 20), PicterPixel(form->Background(), 300, 20));
    // Paint returns a reference, so the pixels are copied here; otherwise the buffer could end up
    // compared with itself.
    const std::vector<std::uint8_t> before = first.Pixels;
    form->Paint();
    EXPECT_EQ(form->BackBuffer().Pixels, before);
}

} // namespace
} // namespace pomarelle::testing

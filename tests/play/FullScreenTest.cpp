#include <gtest/gtest.h>

#include <cstring>

#include "engine/Drawing.h"
#include "play/CommandTable.h"
#include "play/FullScreenAccessibleView.h"
#include "play/FullScreenHost.h"
#include "play/MainForm.h"
#include "support/FakePorts.h"

namespace pomarelle::testing {
namespace {

struct ScreenCase {
    std::int32_t Width, Height;
};

// The play window shown on a whole screen of the case's size through the
// full-screen host, on fake ports.
class FullScreen : public ::testing::TestWithParam<ScreenCase> {
protected:
    FullScreen()
        : desk(GetParam().Width, GetParam().Height),
          host(desk.Window, GetParam().Width, GetParam().Height),
          form(PlayPorts{host, desk.Screen, desk.Timer, desk.Hint, desk.Sound, desk.Messages,
                         desk.Dialogs, desk.Printer, desk.Store, desk.Desktop, desk.Files,
                         desk.SideWindows},
               ComputeFillScale(GetParam().Width, GetParam().Height)) {
        desk.Window.Position = {0, 0};
        host.Host(form);
        host.FormShow();
    }
    // A client point of the play area as the real window delivers it.
    Point OnScreen(Point p) const { return {p.X + host.Offset().X, p.Y + host.Offset().Y}; }

    FakeDesk desk;
    TFullScreenHost host;
    TMainForm form;
};

TEST_P(FullScreen, ThePlayAreaFillsTheScreensHeightCentredInThePanelColour) {
    const auto [w, h] = GetParam();
    // Every one of these screens is wider than the window: the height decides.
    EXPECT_DOUBLE_EQ(form.Scale(), 713.0 / h);
    const Point play = form.ClientSize();
    EXPECT_LE(play.Y, h);
    EXPECT_GE(play.Y, h - 1);
    EXPECT_LE(play.X, w);
    EXPECT_EQ(host.Offset(), (Point{(w - play.X) / 2, (h - play.Y) / 2}));
    EXPECT_EQ(desk.Window.ClientSize, (Point{w, h})) << "the window is the screen";
    EXPECT_EQ(desk.Window.Moves, (std::vector<Point>{{0, 0}}));
    EXPECT_TRUE(desk.Window.Shape.empty()) << "no shape: the whole screen shows";

    const TRGBPicter& frame = host.Paint();
    ASSERT_EQ(frame.Width, w);
    ASSERT_EQ(frame.Height, h);
    const Point o = host.Offset();
    for (const Point p : {Point{1, 1}, Point{o.X, h}, Point{o.X + play.X + 1, 1}, Point{w, h}}) {
        EXPECT_EQ(PicterPixel(frame, p.X, p.Y), kPanelFillColour) << p.X << "," << p.Y;
    }
    // Inside, row for row, what the form composed.
    const TRGBPicter& buffer = form.BackBuffer();
    for (std::int32_t y = 0; y < play.Y; ++y) {
        ASSERT_EQ(0, std::memcmp(frame.Row(y + o.Y) + std::size_t(o.X) * 3, buffer.Row(y),
                                 std::size_t(play.X) * 3))
            << "row " << y;
    }
}

TEST_P(FullScreen, TheStageShowsWhatAnExportAtThatScaleWrites) {
    FakeMessages messages;
    const TStage exported(ComputeFillScale(GetParam().Width, GetParam().Height), messages);
    const PicterPtr picture = exported.ComposeWhole();
    ASSERT_TRUE(picture);
    const TRGBPicter& frame = host.Paint();
    const Point o = host.Offset();
    // The export sharpens its own last two rows and columns against its edge.
    for (std::int32_t y = 0; y < picture->Height - 2; ++y) {
        ASSERT_EQ(0, std::memcmp(frame.Row(y + o.Y) + std::size_t(o.X) * 3, picture->Row(y),
                                 std::size_t(picture->Width - 2) * 3))
            << "row " << y;
    }
}

TEST_P(FullScreen, PointerEventsReachThePlayAreaAndTheTitleDragIsInert) {
    // A sticker dragged in screen coordinates lands where the play area has it.
    const TLayer* hat = form.PaletteLayers().LayerWithId(ptHat);
    ASSERT_TRUE(hat);
    const Point grip{hat->Left + hat->Width / 2, hat->Top + hat->Height / 2};
    host.FormMouseDown(OnScreen(grip).X, OnScreen(grip).Y, true);
    const Point to{grip.X - hat->Left + 200, grip.Y - hat->Top + 150};
    host.FormMouseMove(OnScreen(to).X, OnScreen(to).Y, true);
    host.FormMouseUp(OnScreen(to).X, OnScreen(to).Y, false);
    ASSERT_EQ(form.CurrentFruitLayers().Count(), 1);
    EXPECT_EQ(form.CurrentFruitLayers().TopLayer()->Left, 200);

    // A click beside the play area finds nothing; the title strip moves nothing.
    host.FormMouseDown(1, 1, true);
    host.FormMouseUp(1, 1, false);
    const TLayer* strip = form.ButtonLayers().LayerWithId(cmDragWindow);
    ASSERT_TRUE(strip);
    const Point title = OnScreen({strip->Left + 5, strip->Top + 5});
    desk.Window.PointerAt = title;
    host.FormMouseDown(title.X, title.Y, true);
    desk.Window.PointerAt = {title.X + 100, title.Y + 80};
    host.FormMouseMove(title.X + 100, title.Y + 80, true);
    host.FormMouseUp(title.X + 100, title.Y + 80, false);
    EXPECT_EQ(desk.Window.Moves.size(), 1u);
    EXPECT_EQ(desk.Window.Position, (Point{0, 0}));
    EXPECT_EQ(form.CurrentFruitLayers().Count(), 1);

    // A finger on a part names it at once, as it does in the window.
    const TLayer* nose = form.PaletteLayers().LayerWithId(ptNose);
    ASSERT_TRUE(nose);
    const Point onNose = OnScreen({nose->Left + nose->Width / 2, nose->Top + nose->Height / 2});
    host.FormTouchDown(onNose.X, onNose.Y);
    EXPECT_TRUE(desk.Hint.Visible);
    EXPECT_EQ(desk.Hint.Text, "Nose");
    host.FormMouseUp(onNose.X, onNose.Y, false);

    // A screen reader finds every control, the sticker too, where it shows.
    const TFullScreenAccessibleView view(host, form.Accessibility());
    const std::vector<AccessibleItem> inForm = form.Accessibility().AccessibleItems();
    const std::vector<AccessibleItem> onScreen = view.AccessibleItems();
    ASSERT_EQ(onScreen.size(), inForm.size());
    for (std::size_t i = 0; i < inForm.size(); ++i) {
        const Point corner = OnScreen({inForm[i].Place.Left, inForm[i].Place.Top});
        EXPECT_EQ(onScreen[i].Place.Left, corner.X) << inForm[i].Name;
        EXPECT_EQ(onScreen[i].Place.Top, corner.Y) << inForm[i].Name;
        EXPECT_EQ(onScreen[i].Name, inForm[i].Name);
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, FullScreen,
                         ::testing::Values(ScreenCase{1024, 768}, ScreenCase{1920, 1080},
                                           ScreenCase{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" +
                                    std::to_string(info.param.Height);
                         });

TEST(FullScreenScale, AScreenNarrowerThanTheWindowsShapeLetsTheWidthDecide) {
    // 4:3 against a window of about 1.19:1: the width comes first on a tall screen.
    for (const ScreenCase c :
         {ScreenCase{1000, 1400}, ScreenCase{2544, 4000}, ScreenCase{800, 600}}) {
        FakeMessages messages;
        const TStage stage(ComputeFillScale(c.Width, c.Height), messages);
        const Point client = stage.ClientSize();
        EXPECT_LE(client.X, c.Width) << c.Width << "x" << c.Height;
        EXPECT_LE(client.Y, c.Height) << c.Width << "x" << c.Height;
        EXPECT_TRUE(client.X >= c.Width - 3 || client.Y >= c.Height - 1)
            << c.Width << "x" << c.Height << " is filled one way or the other";
    }
}

} // namespace
} // namespace pomarelle::testing

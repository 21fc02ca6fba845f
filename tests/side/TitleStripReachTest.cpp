#include <gtest/gtest.h>

#include "side/TitleStripReach.h"
#include "support/FakePorts.h"

namespace pomarelle::testing {
namespace {

// The play window's title strip: 250 x 18 at 595, 3 of its client area.
constexpr Rect kStrip{595, 3, 845, 21};

TEST(TitleStripReachTest, TheStripKeepsItsHoldInsideTheUsableArea) {
    struct Case {
        Point Wanted;
        Rect Strip, Area;
        Point Expected;
    };
    const Rect screen{0, 0, 1024, 738};
    const Case cases[] = {
        {{100, 50}, kStrip, screen, {100, 50}},    // well inside: as wanted
        {{-781, 50}, kStrip, screen, {-781, 50}},  // exactly 64 pixels left on the left
        {{-2000, 50}, kStrip, screen, {-781, 50}}, // flung left
        {{365, 50}, kStrip, screen, {365, 50}},    // exactly 64 pixels left on the right
        {{5000, 50}, kStrip, screen, {365, 50}},   // flung right
        {{100, -400}, kStrip, screen, {100, -3}},  // never above the top
        {{100, 5000}, kStrip, screen, {100, 717}}, // its whole height above the bottom
        {{-2000, -400}, kStrip, {0, 28, 1024, 768}, {-781, 25}}, // a panel along the top
        {{-2000, 50}, kStrip, {1280, 0, 2304, 768}, {499, 50}},  // a second screen's area
        {{-500, 50}, {0, 0, 40, 10}, screen, {0, 50}},           // a strip narrower than the hold
        {{-2000, -400}, kStrip, {}, {-2000, -400}},              // no usable area known
    };
    for (const Case& c : cases) {
        const Point got = KeepTitleStripReachable(c.Wanted, c.Strip, c.Area);
        EXPECT_EQ(got, c.Expected)
            << c.Wanted.X << "," << c.Wanted.Y << " gave " << got.X << "," << got.Y;
    }
}

// Held at the edge, the window answers to the pointer again from where it
// stopped: the pointer coming back the whole way brings it back the whole way.
TEST(TitleStripReachTest, ADragHeldAtTheEdgeKeepsTheGrip) {
    FakeWindow window;
    window.Position = {100, 50};
    Point anchor{800, 60};
    DragWindowBy(window, {-3000, 60}, anchor, kStrip);
    EXPECT_EQ(window.Position, (Point{-781, 50}));
    DragWindowBy(window, {-2900, 60}, anchor, kStrip);
    EXPECT_EQ(window.Position, (Point{-781, 50})) << "the pointer is still past the edge";
    DragWindowBy(window, {800, 60}, anchor, kStrip);
    EXPECT_EQ(window.Position, (Point{100, 50}));
}

} // namespace
} // namespace pomarelle::testing

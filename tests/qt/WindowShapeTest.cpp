#include <gtest/gtest.h>

#include "platform/qt/QtFormWindow.h"
#include "platform/qt/WindowShape.h"

namespace pomarelle {
namespace {

using Kind = ShapePiece::Kind;
using Combine = ShapePiece::Combine;

// The play window's shape at full size: a large ellipse cut to the window,
// with the right column and the bottom strip added as rectangles.
std::vector<ShapePiece> PlayWindowShape() {
    return {
        {Kind::Ellipse, Combine::Start, {6, 3, 1008, 1008}},
        {Kind::Rectangle, Combine::Intersect, {0, 0, 848, 713}},
        {Kind::Rectangle, Combine::Unite, {592, 0, 848, 713}},
        {Kind::Rectangle, Combine::Unite, {0, 673, 848, 713}},
    };
}

TEST(WindowShapeTest, CombinesThePiecesInOrder) {
    const QRegion shape = RegionFromShape(PlayWindowShape());
    EXPECT_FALSE(shape.contains(QPoint(0, 0))); // the ellipse cuts the stage's corner
    EXPECT_FALSE(shape.contains(QPoint(40, 40)));
    EXPECT_TRUE(shape.contains(QPoint(300, 300)));
    EXPECT_TRUE(shape.contains(QPoint(592, 0))); // the right column is whole
    EXPECT_FALSE(shape.contains(QPoint(591, 0)));
    EXPECT_TRUE(shape.contains(QPoint(0, 673))); // and so is the bottom strip
    EXPECT_TRUE(shape.contains(QPoint(847, 712)));
    EXPECT_FALSE(shape.contains(QPoint(848, 712))); // the intersection keeps it in the window
    EXPECT_FALSE(shape.contains(QPoint(500, 713)));
    EXPECT_EQ(shape.boundingRect(), QRect(0, 0, 848, 713));
}

TEST(WindowShapeTest, TheEllipseFillsItsBoundsWithExclusiveRightAndBottom) {
    const QRegion ellipse = RegionFromShape({{Kind::Ellipse, Combine::Start, {10, 20, 110, 70}}});
    const QRect box(QPoint(10, 20), QSize(100, 50));
    EXPECT_TRUE(box.contains(ellipse.boundingRect()));
    EXPECT_GE(ellipse.boundingRect().width(), 98);
    EXPECT_GE(ellipse.boundingRect().height(), 48);
    EXPECT_TRUE(ellipse.contains(QPoint(60, 45)));
    EXPECT_FALSE(ellipse.contains(QPoint(11, 21)));
}

TEST(WindowShapeTest, RoundedRectanglesLoseTheirCornersOnly) {
    const QRegion rounded =
        RegionFromShape({{Kind::RoundedRectangle, Combine::Start, {0, 0, 200, 100}, 40, 40}});
    EXPECT_FALSE(rounded.contains(QPoint(1, 1)));
    EXPECT_FALSE(rounded.contains(QPoint(198, 98)));
    EXPECT_TRUE(rounded.contains(QPoint(20, 1))); // past the corner the edge is straight
    EXPECT_TRUE(rounded.contains(QPoint(100, 50)));
    EXPECT_TRUE(rounded.contains(QPoint(1, 50)));
}

TEST(WindowShapeTest, AStartPieceReplacesWhatCameBefore) {
    const QRegion shape = RegionFromShape({
        {Kind::Rectangle, Combine::Start, {0, 0, 10, 10}},
        {Kind::Rectangle, Combine::Start, {20, 20, 30, 30}},
    });
    EXPECT_EQ(shape, QRegion(20, 20, 10, 10));
}

TEST(WindowShapeTest, TheWindowTakesTheRegionAsItsMask) {
    // The offscreen platform does not apply masks, but the widget keeps it.
    QtFormWindow window;
    window.SetShape(PlayWindowShape());
    EXPECT_EQ(window.mask(), RegionFromShape(PlayWindowShape()));
}

} // namespace
} // namespace pomarelle

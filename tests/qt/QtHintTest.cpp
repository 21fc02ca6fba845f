/*
 * Checks the hint window on a live widget and its placement rule as plain arithmetic. The live
 * tests call Show and read back visibility, colour and geometry, while the table test passes
 * rectangles straight to PlaceInside, so it needs no particular screen. The last test joins the
 * two by asking for a hint near the real screen's right edge.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "platform/qt/QtHint.h"

namespace pomarelle {
namespace {

TEST(QtHintTest, ShowsAtThePointInTheHintColourAndHides) {
    QPalette saved = QApplication::palette();
    QPalette colours = saved;
    colours.setColor(QPalette::ToolTipBase, kHintColour);
    QApplication::setPalette(colours);
    {
        QtHint hint;
        hint.Show("Walking stick", Point{120, 340});
        EXPECT_TRUE(hint.isVisible());
        EXPECT_TRUE(hint.windowFlags().testFlag(Qt::ToolTip));
        EXPECT_EQ(hint.geometry().topLeft(), QPoint(120, 340));
        EXPECT_EQ(hint.grab().toImage().pixelColor(hint.width() / 2, 1), kHintColour);
        hint.Hide();
        EXPECT_FALSE(hint.isVisible());
    }
    // The palette belongs to the whole application, so it is put back once the hint is destroyed.
    // A failed EXPECT does not return, so this line is still reached.
    QApplication::setPalette(saved);
}

TEST(QtHintTest, WrapsLongTextsAtTheWidthLimit) {
    QtHint hint;
    hint.Show("Eye", Point{0, 0});
    // Copied before the same hint is shown again with about 930 characters.
    const QSize shortSize = hint.size();
    std::string longText;
    for (int i = 0; i < 30; ++i) {
        longText += "a pocket with the handkerchief ";
    }
    hint.Show(longText, Point{0, 0});
    EXPECT_LE(hint.width(), QtHint::kMaxTextWidth + 10);
    EXPECT_GT(hint.height(), 2 * shortSize.height());
    EXPECT_LT(shortSize.width(), 100);
}

TEST(QtHintTest, KeepsInsideTheAreaWithoutCoveringThePointer) {
    struct Case {
        QRect Wanted;
        QRect Area;
        QPoint Pointer;
        QPoint Expected;
    };
    const QRect screen(0, 0, 1024, 768);
    const Case cases[] = {
        {{300, 307, 100, 20}, screen, {316, 300}, {300, 307}},  // room enough: where asked
        {{884, 579, 194, 20}, screen, {900, 572}, {830, 579}},  // the pocket's, 54 past the right
        {{-10, 107, 60, 20}, screen, {6, 100}, {0, 107}},       // past the left edge
        {{484, 747, 100, 25}, screen, {500, 740}, {484, 743}},  // up by 4, still below the pointer
        {{484, 767, 100, 20}, screen, {500, 760}, {484, 740}},  // up would cover it: above it
        {{1000, 767, 60, 20}, screen, {1016, 760}, {964, 740}}, // in the corner
        {{884, 107, 194, 20}, {0, 28, 1000, 740}, {900, 100}, {806, 107}}, // an area with panels
    };
    // For the pocket's hint, 884 + 194 = 1078 passes 1024, so x becomes 1024 - 194 = 830. With the
    // pointer at y 760, moving up to 748 would cover it, so the hint goes to 760 - 20 = 740.
    for (const Case& c : cases) {
        const QPoint got = QtHint::PlaceInside(c.Wanted, c.Area, c.Pointer);
        EXPECT_EQ(got, c.Expected) << c.Wanted.x() << "," << c.Wanted.y();
        const QRect placed(got, c.Wanted.size());
        EXPECT_TRUE(c.Area.contains(placed)) << c.Wanted.x() << "," << c.Wanted.y();
        EXPECT_FALSE(placed.contains(c.Pointer)) << c.Wanted.x() << "," << c.Wanted.y();
    }
}

TEST(QtHintTest, AHintAskedForPastTheScreensEdgeStaysOnIt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QtHint hint;
    hint.Show("a pocket with the handkerchief", Point{area.right() - 20, area.top() + 40});
    EXPECT_TRUE(area.contains(hint.geometry())) << hint.geometry().x();
    // QRect::right() is the last column inside, so equality means flush with the edge.
    EXPECT_EQ(hint.geometry().right(), area.right());
    EXPECT_EQ(hint.geometry().top(), area.top() + 40);
}

} // namespace
} // namespace pomarelle

#include <gtest/gtest.h>

#include <QApplication>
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
    QApplication::setPalette(saved);
}

TEST(QtHintTest, WrapsLongTextsAtTheWidthLimit) {
    QtHint hint;
    hint.Show("Eye", Point{0, 0});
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

} // namespace
} // namespace pomarelle

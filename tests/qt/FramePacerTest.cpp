#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "platform/qt/FramePacer.h"

namespace pomarelle {
namespace {

TEST(FramePacer, PresentsAtOnceAfterAQuietSpellAndGathersTheMarksOfABusyFrame) {
    // A long frame, so that "not yet" holds on a loaded machine too.
    constexpr int kFrameMs = 300;
    int due = 0;
    FramePacer pacer(kFrameMs, [&due] { ++due; });

    // The first marks go out once the events at hand are handled, together.
    pacer.Mark(QRect(0, 0, 10, 10));
    pacer.Mark(QRect(100, 0, 10, 10));
    EXPECT_EQ(due, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(due, 1);
    EXPECT_EQ(pacer.TakeMarked(), QRegion(0, 0, 10, 10).united(QRect(100, 0, 10, 10)));
    pacer.Presented();

    // Marks within the frame wait for its end; overlapping ones join into
    // one box, apart ones stay apart.
    pacer.Mark(QRect(20, 20, 10, 10));
    pacer.Mark(QRect(25, 22, 10, 10));
    pacer.Mark(QRect(200, 200, 5, 5));
    pacer.Mark(QRect()); // nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(due, 1);
    ASSERT_TRUE(QTest::qWaitFor([&due] { return due == 2; }, 5000));
    EXPECT_EQ(pacer.TakeMarked(), QRegion(20, 20, 15, 12).united(QRect(200, 200, 5, 5)));

    // Marks taken meanwhile (an exposure presented them) ask for nothing more.
    pacer.Presented();
    pacer.Mark(QRect(0, 0, 1, 1));
    EXPECT_EQ(pacer.TakeMarked(), QRegion(0, 0, 1, 1));
    QTest::qWait(kFrameMs + 50);
    EXPECT_EQ(due, 2);
}

} // namespace
} // namespace pomarelle

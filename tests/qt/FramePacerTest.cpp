#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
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

TEST(FramePacer, AnEventHandledAfterTheFramesEndPresentsWithoutWaitingForTheTimer) {
    constexpr int kFrameMs = 200;
    int due = 0;
    FramePacer pacer(kFrameMs, [&due] { ++due; });
    pacer.Presented();

    // Within the frame an event's end presents nothing.
    pacer.Mark(QRect(0, 0, 10, 10));
    pacer.EventHandled();
    EXPECT_EQ(due, 0);

    // Once the frame is over, the next event's end presents at once; the
    // timer, due later, finds nothing left.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() <= kFrameMs) {
        QTest::qSleep(10); // sleeps without running the timer
    }
    pacer.EventHandled();
    EXPECT_EQ(due, 1);
    EXPECT_EQ(pacer.TakeMarked(), QRegion(0, 0, 10, 10));
    pacer.Presented();
    QTest::qWait(kFrameMs * 2);
    EXPECT_EQ(due, 1);

    // With no event after the frame's end, the timer presents the marks.
    pacer.Mark(QRect(5, 5, 2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&due] { return due == 2; }, 5000));
    EXPECT_EQ(pacer.TakeMarked(), QRegion(5, 5, 2, 2));
}

} // namespace
} // namespace pomarelle

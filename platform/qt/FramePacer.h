#pragma once

#include <array>
#include <functional>

#include <QElapsedTimer>
#include <QObject>
#include <QRegion>
#include <QTimer>

class QScreen;

namespace pomarelle {

// Gathers the areas a window marks and asks for them to be presented at
// most once a frame of the screen. The first mark after a quiet spell is
// presented as soon as the events at hand are handled; marks that follow
// within the same frame wait for its end and go out together, so pointer
// moves that come faster than the screen shows them cost one composition a
// frame instead of one a move. While events keep coming, the first one
// handled after the frame's end presents what is marked (EventHandled); the
// timer, half a frame later, only when none comes, so a steady drag wakes
// the program for its moves alone.
class FramePacer : public QObject {
    Q_OBJECT
public:
    // The frame length in milliseconds; `due` is called when the marked
    // areas should be presented.
    FramePacer(int frameMs, std::function<void()> due, QObject* parent = nullptr);

    void Mark(const QRect& area);
    // What was marked since the last call; the marks start afresh.
    QRegion TakeMarked();
    // A frame went out now (also through an exposure): the next marked one
    // waits for the end of this frame.
    void Presented();
    // The window has handled one of its events: marks waiting for a frame
    // that has ended are presented now.
    void EventHandled();

private:
    void AddBox(const QRect& area);
    void Due();
    // Milliseconds until the next present may go out; 0 when it may now.
    qint64 WaitMs() const;

    int frameMs_;
    std::function<void()> due_;
    // The marked areas as a few boxes: an area joins the first box it
    // overlaps (a drag's boxes all overlap), so marking costs no allocation.
    static constexpr int kBoxes = 4;
    std::array<QRect, kBoxes> boxes_;
    int boxCount_ = 0;
    QTimer timer_;
    QElapsedTimer sincePresent_;
};

// The frame length of the screen a widget shows on, from its refresh rate;
// 60 Hz when the screen tells none.
int FrameMsOfScreen(const QScreen* screen);

} // namespace pomarelle

#pragma once

#include <vector>

#include <QCursor>

namespace pomarelle {

// The main window may hold a program-wide pointer shape (the hand over the
// button that opened a dialog or side window); it would hide every pointer
// shape of the window that opens, the text cursor of a file name field too.
// So it is taken off for as long as this lives and put back, in order,
// afterwards.
class OverrideCursorPause {
public:
    OverrideCursorPause();
    ~OverrideCursorPause();
    OverrideCursorPause(const OverrideCursorPause&) = delete;
    OverrideCursorPause& operator=(const OverrideCursorPause&) = delete;

private:
    std::vector<QCursor> saved_;
};

} // namespace pomarelle

#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "play/DeferredMessages.h"
#include "play/FormStart.h"

namespace pomarelle {

// Builds the play window's stage and its back buffer on a worker thread
// while the toolkit starts, before the screen's size is known: the stage
// for a screen that takes the design size at full scale, which nearly every
// screen does. Taking it waits for the worker; a stage made for another
// scale than the real screen's is thrown away and the form builds its own,
// so the result is always the stage TStage would build for that screen.
//
// The stage shows its messages through this object, which holds those of
// the build until it is taken: it must outlive the stage.
class TStageAhead {
public:
    TStageAhead() = default;
    ~TStageAhead();
    TStageAhead(const TStageAhead&) = delete;
    TStageAhead& operator=(const TStageAhead&) = delete;

    void Start();
    // The stage for that display scale (a whole screen's enlarges), none
    // when the one made ahead has another scale (or could not be made, or
    // was never started), and the back buffer unless the stage enlarges.
    // Messages of the build then go to the port, or are dropped with the
    // stage. Once only.
    TFormStart Take(double scale, IMessages& messages);

private:
    TDeferredMessages messages_;
    TFormStart made_;
    std::thread worker_;
};

} // namespace pomarelle

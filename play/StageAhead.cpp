#include "play/StageAhead.h"

#include "play/PlayGeometry.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace pomarelle {

namespace {

// A screen of the design size itself: the smallest that shows it at full scale.
constexpr std::int32_t kAheadWidth = kDesignWidth;
constexpr std::int32_t kAheadHeight = kDesignHeight;

// Keeps the calling thread off one processor, where it may run at all
// elsewhere. A thread made while every other processor idles can be left
// on its maker's processor, the two taking turns there for milliseconds
// until the system spreads them out: the worker would then slow the very
// start-up it is meant to overlap.
void KeepOffProcessor(int processor) {
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (processor < 0 || processor >= CPU_SETSIZE ||
        sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(processor, &allowed) ||
        CPU_COUNT(&allowed) < 2) {
        return;
    }
    CPU_CLR(processor, &allowed);
    sched_setaffinity(0, sizeof allowed, &allowed); // advice: a refusal changes nothing
#else
    (void)processor;
#endif
}

// The processor the calling thread runs on, or -1.
int CurrentProcessor() {
#if defined(__linux__)
    return sched_getcpu();
#else
    return -1;
#endif
}

} // namespace

TStageAhead::~TStageAhead() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void TStageAhead::Start() {
    worker_ = std::thread([this, maker = CurrentProcessor()] {
        KeepOffProcessor(maker);
        try {
            made_.Stage = std::make_unique<TStage>(kAheadWidth, kAheadHeight, messages_);
            // Faulting in and zeroing its 1.8 MB takes a millisecond.
            made_.BackBuffer = std::make_unique<TGraphicsEx>(kDesignWidth, kBackBufferHeight);
        } catch (...) {
            // Nothing ahead: the form builds it again on its own thread,
            // where the same error meets its handler.
            made_ = {};
        }
    });
}

TFormStart TStageAhead::Take(double scale, IMessages& messages) {
    if (worker_.joinable()) {
        worker_.join();
    }
    // A stage that met an error is built again too: its messages were
    // written before the run's language was chosen, and the form's own build
    // shows them in that language.
    if (made_.Stage && (scale != made_.Stage->Scale() || messages_.Holds())) {
        made_.Stage.reset();
    }
    if (scale < 1.0) {
        made_.BackBuffer.reset(); // an enlarged stage needs a larger one
    }
    if (!made_.Stage) {
        messages_.DropHeld(); // the form's own build shows them again
    }
    messages_.Forward(messages);
    return std::move(made_);
}

} // namespace pomarelle

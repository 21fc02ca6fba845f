#include "play/StageAhead.h"

#include "play/PlayGeometry.h"

namespace pomarelle {

namespace {

// A screen of the design size itself: the smallest that shows it at full scale.
constexpr std::int32_t kAheadWidth = kDesignWidth;
constexpr std::int32_t kAheadHeight = kDesignHeight;

} // namespace

TStageAhead::~TStageAhead() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void TStageAhead::Start() {
    worker_ = std::thread([this] {
        try {
            made_.Stage = std::make_unique<TStage>(kAheadWidth, kAheadHeight, messages_);
            // Zeroing its 1.8 MB, page by page, takes a millisecond.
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

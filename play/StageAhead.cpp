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
            stage_ = std::make_unique<TStage>(kAheadWidth, kAheadHeight, messages_);
        } catch (...) {
            // No stage ahead: the caller builds it again on its own thread,
            // where the same error meets its handler.
            stage_.reset();
        }
    });
}

std::unique_ptr<TStage> TStageAhead::Take(std::int32_t screenWidth, std::int32_t screenHeight,
                                          IMessages& messages) {
    if (worker_.joinable()) {
        worker_.join();
    }
    if (stage_ && ComputeScale(screenWidth, screenHeight) != stage_->Scale()) {
        stage_.reset();
    }
    if (!stage_) {
        messages_.DropHeld(); // the caller's own build shows them again
    }
    messages_.Forward(messages);
    return std::move(stage_);
}

} // namespace pomarelle

#pragma once

#include "engine/RGBPicter.h"
#include "platform/FormEvents.h"

namespace pomarelle {

// Stands in for the play window's logic until it is wired in: a black back
// buffer of the play window's size and nothing else.
class PlaceholderForm : public IFormEvents {
public:
    explicit PlaceholderForm(IWindow& window);

    void FormShow() override {}
    void FormMouseDown(std::int32_t, std::int32_t, bool) override {}
    void FormMouseMove(std::int32_t, std::int32_t, bool) override {}
    void FormMouseUp(std::int32_t, std::int32_t, bool) override {}
    bool FormKeyDown(std::int32_t, KeyShift) override { return false; }
    void TimerTick() override {}
    const TRGBPicter& Paint() override { return *buffer_; }

private:
    PicterPtr buffer_;
};

} // namespace pomarelle

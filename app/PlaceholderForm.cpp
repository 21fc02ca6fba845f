#include "app/PlaceholderForm.h"

namespace pomarelle {

namespace {
// The play window's buffer is one row taller than its client area.
constexpr std::int32_t kBufferWidth = 848;
constexpr std::int32_t kBufferHeight = 714;
constexpr std::int32_t kClientHeight = 713;
} // namespace

PlaceholderForm::PlaceholderForm(IWindow& window)
    : buffer_(NewPicter(kBufferWidth, kBufferHeight, 0)) {
    window.SetClientSize(kBufferWidth, kClientHeight);
}

} // namespace pomarelle

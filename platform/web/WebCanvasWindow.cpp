/*
 * Keeps the play form's image on the page's canvas up to date. Invalidated areas are clipped to
 * the client size and merged into a short list, and the first one asks the page for a single
 * animation frame. Present then has the form paint, converts the marked parts to RGBA and sends
 * them. SetClientSize sets both the clipping limits and the conversion buffer, so it has to
 * precede useful marks.
 */
#include "platform/web/WebCanvasWindow.h"

#include <algorithm>

#include "engine/RGBPicter.h"
#include "platform/web/PageBridge.h"
#include "platform/web/WebScreen.h"

namespace pomarelle {

namespace {

// More areas than this are joined into one: the page's calls cost more than
// the pixels between them.
constexpr std::size_t kMaxAreas = 8;

// Edges that merely meet count as overlap, so areas spanning 0 to 10 and 10 to 20 side by side
// join into one.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

Rect Around(const Rect& a, const Rect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

} // namespace

void WebCanvasWindow::Mark(Rect area) {
    area.Left = std::max(area.Left, 0);
    area.Top = std::max(area.Top, 0);
    area.Right = std::min(area.Right, size_.X);
    area.Bottom = std::min(area.Bottom, size_.Y);
    if (area.Left >= area.Right || area.Top >= area.Bottom) {
        return;
    }
    // Join the new area with every one it touches, until none is left.
    for (auto it = marked_.begin(); it != marked_.end();) {
        if (Overlap(*it, area)) {
            area = Around(area, *it);
            marked_.erase(it);
            // The grown area may now reach rectangles already passed over, so the scan starts
            // again. Each join removes an entry, so it ends.
            it = marked_.begin();
        } else {
            ++it;
        }
    }
    // With eight separate areas held, a ninth folds them all into one bounding box, so the list
    // stays at eight or fewer.
    if (marked_.size() == kMaxAreas) {
        for (const Rect& r : marked_) {
            area = Around(area, r);
        }
        marked_.clear();
    }
    marked_.push_back(area);
    if (!frameAsked_) {
        frameAsked_ = true;
        page::RequestFrame();
    }
}

void WebCanvasWindow::Invalidate(const Rect& area) {
    Mark(area);
}

void WebCanvasWindow::InvalidateAll() {
    Mark({0, 0, size_.X, size_.Y});
}

void WebCanvasWindow::Present() {
    // Cleared first so that a mark made from here on can ask for a new frame. With no form hosted,
    // the marks stay for a later call.
    frameAsked_ = false;
    if (form_ == nullptr || marked_.empty()) {
        return;
    }
    const TRGBPicter& frame = form_->Paint();
    // Works on a copy, as the painted frame may be smaller than the client size the mark was
    // clipped to.
    for (Rect area : marked_) {
        area.Right = std::min(area.Right, frame.Width);
        area.Bottom = std::min(area.Bottom, frame.Height);
        const std::int32_t w = area.Right - area.Left;
        const std::int32_t h = area.Bottom - area.Top;
        if (w <= 0 || h <= 0) {
            continue;
        }
        std::uint8_t* out = rgba_.data();
        for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
            out = page::ToPageRgba(frame.Row(y) + std::size_t(area.Left) * 3, w, out);
        }
        page::PutPixels(area.Left, area.Top, w, h, rgba_.data());
    }
    marked_.clear();
}

void WebCanvasWindow::MoveTo(Point screenPosition) {
    // The page lays the canvas out itself: the place only relates the
    // logic's screen positions (hints, the pointer) to the canvas.
    position_ = screenPosition;
}

void WebCanvasWindow::SetClientSize(std::int32_t width, std::int32_t height) {
    size_ = {width, height};
    // Room for the whole client area at four bytes a pixel, as Present writes into it without
    // resizing. Negative sizes count as zero.
    rgba_.assign(std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * 4, 0);
    marked_.reserve(kMaxAreas + 1);
    page::SetCanvasSize(width, height);
    // Has to follow the change of size_, because marks are clipped to it.
    InvalidateAll();
}

void WebCanvasWindow::SetShape(const std::vector<ShapePiece>& pieces) {
    std::vector<std::int32_t> numbers;
    numbers.reserve(pieces.size() * 8);
    for (const ShapePiece& p : pieces) {
        numbers.insert(numbers.end(),
                       {std::int32_t(p.Shape), std::int32_t(p.With), p.Bounds.Left, p.Bounds.Top,
                        p.Bounds.Right, p.Bounds.Bottom, p.CornerWidth, p.CornerHeight});
    }
    page::SetCanvasShape(numbers.data(), std::int32_t(pieces.size()));
}

void WebCanvasWindow::SetPointerShape(PointerShape shape) {
    pointerShape_ = shape;
    switch (shape) {
    case PointerShape::None:
        page::SetCursor("");
        break;
    case PointerShape::PointingHand:
        page::SetCursor("pointer");
        break;
    case PointerShape::GrabHand:
        page::SetCursor("grabbing");
        break;
    }
}

Point WebCanvasWindow::PointerScreenPosition() const {
    return {position_.X + pointer_.X, position_.Y + pointer_.Y};
}

Rect WebCanvasWindow::ScreenArea() const {
    return {0, 0, WebScreen::kWidth, WebScreen::kHeight};
}

} // namespace pomarelle

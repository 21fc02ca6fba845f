#pragma once

#include <optional>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/FormEvents.h"
#include "platform/Window.h"
#include "platform/qt/FormEventRelay.h"
#include "platform/qt/WindowShape.h"

namespace pomarelle {

// The grab hand from the built-in "curGrabHand" picture, hot spot at its
// centre; Qt's open hand when the picture is missing.
QCursor GrabHandCursor();

// What a frameless widget does for the logic that it shows: the window port
// on a QWidget or QDialog, and the form's show, pointer and key events. The
// host class adds Close(), its paint and which form gets the events.
template <typename Widget> class WidgetWindow : public Widget, public IWindow {
public:
    using Widget::Widget;

    ~WidgetWindow() override { SetPointerShape(PointerShape::None); }

    void Invalidate(const Rect& area) override { this->update(ToQRect(area)); }
    void InvalidateAll() override { this->update(); }
    void RepaintNow() override { this->repaint(); }
    Point ScreenPosition() const override {
        // Without a frame the widget's geometry is its client area on the screen.
        const QPoint at = this->geometry().topLeft();
        return Point{at.x(), at.y()};
    }
    void MoveTo(Point screenPosition) override { this->move(screenPosition.X, screenPosition.Y); }
    void SetClientSize(std::int32_t width, std::int32_t height) override {
        this->setFixedSize(width, height);
    }
    void SetShape(const std::vector<ShapePiece>& pieces) override {
        this->setMask(RegionFromShape(pieces));
    }
    void SetPointerShape(PointerShape shape) override {
        if (shape == pointer_) {
            return;
        }
        if (shape == PointerShape::None) {
            QGuiApplication::restoreOverrideCursor();
        } else {
            if (shape == PointerShape::GrabHand && !grabHand_) {
                grabHand_ = GrabHandCursor();
            }
            const QCursor cursor =
                shape == PointerShape::GrabHand ? *grabHand_ : QCursor(Qt::PointingHandCursor);
            // Keep exactly one override of ours on Qt's stack so that None clears it.
            if (pointer_ == PointerShape::None) {
                QGuiApplication::setOverrideCursor(cursor);
            } else {
                QGuiApplication::changeOverrideCursor(cursor);
            }
        }
        pointer_ = shape;
    }
    PointerShape CurrentPointerShape() const override { return pointer_; }
    Point PointerScreenPosition() const override {
        const QPoint at = QCursor::pos();
        return Point{at.x(), at.y()};
    }
    Rect ScreenArea() const override {
        const QScreen* screen = this->screen();
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen == nullptr) {
            return Rect{};
        }
        const QRect area = screen->availableGeometry();
        return Rect{area.left(), area.top(), area.left() + area.width(),
                    area.top() + area.height()};
    }

protected:
    // The hosted form's events; none until a form is attached.
    virtual IFormEvents* Events() = 0;

    void showEvent(QShowEvent* event) override {
        Widget::showEvent(event);
        if (!shown_ && Events()) {
            shown_ = true; // the form hears of its first show only
            Events()->FormShow();
        }
    }
    void mousePressEvent(QMouseEvent* event) override { Relay(PointerAction::Press, *event); }
    void mouseMoveEvent(QMouseEvent* event) override { Relay(PointerAction::Move, *event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Relay(PointerAction::Release, *event); }
    void keyPressEvent(QKeyEvent* event) override {
        if (Events() && RelayKey(*Events(), *event)) {
            event->accept();
            return;
        }
        Widget::keyPressEvent(event); // unused keys go back to Qt
    }

private:
    void Relay(PointerAction action, const QMouseEvent& event) {
        if (IFormEvents* form = Events()) {
            RelayPointer(*form, action, event);
        }
    }

    bool shown_ = false;
    PointerShape pointer_ = PointerShape::None;
    std::optional<QCursor> grabHand_;
};

} // namespace pomarelle

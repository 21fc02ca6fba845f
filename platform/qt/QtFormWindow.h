#pragma once

#include <QCursor>
#include <QWidget>

#include "platform/FormEvents.h"
#include "platform/Window.h"
#include "platform/qt/QtTimer.h"

namespace pomarelle {

// A frameless widget that shows one form: it turns Qt's events into the
// form's calls and the form's window requests into Qt calls. The form is
// made after the window (it takes the window's ports), so it is attached
// with Host(); events before that are dropped.
class QtFormWindow : public QWidget, public IWindow {
    Q_OBJECT
public:
    explicit QtFormWindow(QWidget* parent = nullptr);
    ~QtFormWindow() override;

    void Host(IFormEvents& form) { form_ = &form; }
    // The form's 200 ms timer; its ticks go to the hosted form.
    ITimer& Timer() { return timer_; }

    void Invalidate(const Rect& area) override;
    void InvalidateAll() override;
    void RepaintNow() override;
    Point ScreenPosition() const override;
    void MoveTo(Point screenPosition) override;
    void SetClientSize(std::int32_t width, std::int32_t height) override;
    void SetShape(const std::vector<ShapePiece>& pieces) override;
    void SetPointerShape(PointerShape shape) override;
    PointerShape CurrentPointerShape() const override { return pointer_; }
    Point PointerScreenPosition() const override;
    void Close() override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    IFormEvents* form_ = nullptr;
    QtTimer timer_;
    QCursor grabHand_;
    PointerShape pointer_ = PointerShape::None;
    bool shown_ = false;
};

// The grab hand from the built-in "curGrabHand" picture, hot spot at its
// centre; Qt's open hand when the picture is missing.
QCursor GrabHandCursor();

} // namespace pomarelle

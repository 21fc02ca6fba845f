#pragma once

#include <QColor>
#include <QLabel>

#include "platform/Hint.h"

namespace pomarelle {

// The application's hint colour; the program puts it into the palette's
// ToolTipBase role, which the hint window paints with.
inline const QColor kHintColour(255, 255, 225);

// The small hint window: a frameless tool-tip window that shows a text at a
// screen position without taking the focus.
class QtHint : public QLabel, public IHint {
    Q_OBJECT
public:
    static constexpr int kMaxTextWidth = 400;

    explicit QtHint(QWidget* parent = nullptr);

    // Keeps itself on the screen the pointer is on.
    void Show(const std::string& text, Point screenTopLeft) override;
    void Hide() override { hide(); }

    // Where a hint of that size asked for at `wanted` goes so that it lies
    // inside `area`: moved left or up by as much as it would stick out, and
    // above the pointer rather than under it.
    static QPoint PlaceInside(QRect wanted, QRect area, QPoint pointer);
};

} // namespace pomarelle

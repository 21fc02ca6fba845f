#pragma once

#include <cstdint>
#include <vector>

namespace pomarelle {

struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const Point&) const = default;
};

// Left, Top, Right, Bottom in client pixels; Right and Bottom exclusive.
struct Rect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const Rect&) const = default;
};

// One piece of a window's shape: the shape is built from these in order,
// each intersected with or added to what came before.
struct ShapePiece {
    enum class Kind { Ellipse, Rectangle, RoundedRectangle };
    enum class Combine { Start, Intersect, Unite };
    Kind Shape = Kind::Rectangle;
    Combine With = Combine::Start;
    Rect Bounds;
    std::int32_t CornerWidth = 0; // rounded rectangles only
    std::int32_t CornerHeight = 0;
};

// The program-wide pointer shape that overrides a window's own.
enum class PointerShape { None, PointingHand, GrabHand };

// What the logic asks of its window.
class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void Invalidate(const Rect& area) = 0; // mark for repainting, no erase
    virtual void InvalidateAll() = 0;
    virtual void RepaintNow() = 0;
    virtual Point ScreenPosition() const = 0; // the client area's top-left on screen
    virtual void MoveTo(Point screenPosition) = 0;
    virtual void SetClientSize(std::int32_t width, std::int32_t height) = 0;
    virtual void SetShape(const std::vector<ShapePiece>& pieces) = 0;
    virtual void SetPointerShape(PointerShape shape) = 0;
    virtual PointerShape CurrentPointerShape() const = 0;
    virtual Point PointerScreenPosition() const = 0;
    // The area of the screen the window stands on that windows may use
    // (panels and docks left out), in screen pixels.
    virtual Rect ScreenArea() const = 0;
    virtual void Close() = 0;
};

// The desktop the window lives on.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual std::int32_t Width() const = 0; // primary screen, pixels
    virtual std::int32_t Height() const = 0;
    virtual std::int32_t MaximizedWidth() const = 0; // the area a maximised window gets
    virtual std::int32_t MaximizedHeight() const = 0;
};

} // namespace pomarelle

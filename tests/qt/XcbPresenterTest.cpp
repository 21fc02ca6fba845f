#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <xcb/xcb.h>

#include "engine/RGBPicter.h"
#include "platform/FormEvents.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/XcbPresenter.h"

namespace pomarelle {
namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Every pixel of the picture differs from its neighbours in all three
// channels, so a wrong stride, band or byte order shows.
PicterPtr Pattern(int width, int height, int seed) {
    PicterPtr picture = NewPicter(width, height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = picture->Row(y) + x * 3;
            p[0] = std::uint8_t(x * 7 + seed);
            p[1] = std::uint8_t(y * 11 + seed);
            p[2] = std::uint8_t(x + y * 3 + seed * 5);
        }
    }
    return picture;
}

// What the server shows in the window, as blue, green, red of each pixel.
std::vector<std::uint32_t> Shown(const QWidget& widget) {
    QCoreApplication::processEvents();
    xcb_connection_t* c = Connection();
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, xcb_window_t(widget.winId()), 0, 0,
                      std::uint16_t(widget.width()), std::uint16_t(widget.height()), ~0u),
        nullptr);
    std::vector<std::uint32_t> pixels;
    if (reply != nullptr) {
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
        pixels.assign(data, data + xcb_get_image_data_length(reply) / 4);
        std::free(reply);
    }
    for (std::uint32_t& p : pixels) {
        p &= 0xFFFFFF;
    }
    return pixels;
}

std::uint32_t At(const TRGBPicter& picture, int x, int y) {
    return PicterPixel(picture, x + 1, y + 1);
}

// A window that Qt never paints, as the form window is once it presents: a
// plain widget's own paint, flushed from its backing store after the first
// exposure, could land on top of what the presenter sent.
class UnpaintedWidget : public QWidget {
public:
    UnpaintedWidget() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_PaintOnScreen);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {}
};

TEST(XcbPresenter, PutsTheAskedRegionsOnTheWindowPixelForPixel) {
    // 701 pixels a row: rows of 2,103 bytes, and three bands of rows to a
    // full frame of 200 rows.
    constexpr int kWidth = 701;
    constexpr int kHeight = 200;
    UnpaintedWidget widget;
    widget.setFixedSize(kWidth, kHeight);
    auto presenter = XcbPresenter::ForWidget(widget);
    ASSERT_TRUE(presenter);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    const PicterPtr first = Pattern(kWidth, kHeight, 1);
    presenter->Present(*first, QRegion(0, 0, kWidth, kHeight));
    std::vector<std::uint32_t> shown = Shown(widget);
    ASSERT_EQ(shown.size(), std::size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(shown[std::size_t(y) * kWidth + x], At(*first, x, y)) << x << ", " << y;
        }
    }

    // Only the asked rectangles change; one reaches past the buffer and is clipped.
    const PicterPtr second = Pattern(kWidth, kHeight, 90);
    const QRect a(5, 3, 40, 150);
    const QRect b(650, 180, 100, 100);
    presenter->Present(*second, QRegion(a).united(b));
    shown = Shown(widget);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool asked = a.contains(x, y) || b.contains(x, y);
            ASSERT_EQ(shown[std::size_t(y) * kWidth + x], At(asked ? *second : *first, x, y))
                << x << ", " << y;
        }
    }
}

TEST(XcbPresenter, SmallAreasPresentedBackToBackEachShowTheirOwnFrame) {
    // Small areas go through memory shared with the server: each present
    // must leave the memory alone until the server has read the one before,
    // or a later frame's pixels show in an earlier area.
    constexpr int kWidth = 400;
    constexpr int kHeight = 300;
    UnpaintedWidget widget;
    widget.setFixedSize(kWidth, kHeight);
    auto presenter = XcbPresenter::ForWidget(widget);
    ASSERT_TRUE(presenter);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const PicterPtr first = Pattern(kWidth, kHeight, 1);
    presenter->Present(*first, QRegion(0, 0, kWidth, kHeight));

    // Twenty-four frames, each with its own pattern, in a row of boxes;
    // each present holds two boxes.
    std::vector<PicterPtr> frames;
    std::vector<QRegion> areas;
    for (int i = 0; i < 24; ++i) {
        frames.push_back(Pattern(kWidth, kHeight, 10 + i * 17));
        areas.push_back(QRegion(i * 16, 10, 15, 120).united(QRect(i * 16, 140, 15, 40)));
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        presenter->Present(*frames[i], areas[i]);
    }
    const std::vector<std::uint32_t> shown = Shown(widget);
    ASSERT_EQ(shown.size(), std::size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const TRGBPicter* expected = first.get();
            for (std::size_t i = 0; i < areas.size(); ++i) {
                if (areas[i].contains(QPoint(x, y))) {
                    expected = frames[i].get();
                }
            }
            ASSERT_EQ(shown[std::size_t(y) * kWidth + x], At(*expected, x, y)) << x << ", " << y;
        }
    }
}

class PatternForm : public IFormEvents {
public:
    void FormShow() override {}
    void FormMouseDown(std::int32_t, std::int32_t, bool) override {}
    void FormMouseMove(std::int32_t, std::int32_t, bool) override {}
    void FormMouseUp(std::int32_t, std::int32_t, bool) override {}
    bool FormKeyDown(std::int32_t, KeyShift) override { return false; }
    void TimerTick() override {}
    const TRGBPicter& Paint() override {
        ++Paints;
        return *Buffer;
    }

    int Paints = 0;
    PicterPtr Buffer = Pattern(300, 120, 7);
};

TEST(XcbPresenter, TheFormWindowPaintsThroughItWithoutABackingStore) {
    PatternForm form;
    QtFormWindow window;
    window.Host(form);
    window.SetClientSize(300, 120);
    ASSERT_TRUE(window.PresentsToX11());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const std::vector<std::uint32_t> shown = Shown(window);
    ASSERT_EQ(shown.size(), 300u * 120u);
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 300; ++x) {
            ASSERT_EQ(shown[std::size_t(y) * 300 + x], At(*form.Buffer, x, y)) << x << ", " << y;
        }
    }

    // A repaint asked for one rectangle presents that rectangle.
    form.Buffer = Pattern(300, 120, 200);
    window.Invalidate(Rect{10, 20, 60, 70});
    QTest::qWait(50);
    const std::vector<std::uint32_t> after = Shown(window);
    EXPECT_EQ(after[std::size_t(30) * 300 + 30], At(*form.Buffer, 30, 30));
    EXPECT_NE(after[std::size_t(100) * 300 + 200], At(*form.Buffer, 200, 100));
}

TEST(XcbPresenter, MarksMadeBetweenEventsGoOutInOnePresent) {
    PatternForm form;
    QtFormWindow window;
    window.Host(form);
    window.SetClientSize(300, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);

    form.Buffer = Pattern(300, 120, 90);
    form.Paints = 0;
    const QRect a(5, 5, 40, 30);
    const QRect b(250, 80, 50, 40); // reaches the right and bottom edges
    window.Invalidate(Rect{a.left(), a.top(), a.right() + 1, a.bottom() + 1});
    window.Invalidate(Rect{b.left(), b.top(), b.right() + 1, b.bottom() + 1});
    window.Invalidate(Rect{290, 110, 400, 300}); // partly outside the window
    const std::vector<std::uint32_t> shown = Shown(window);
    EXPECT_EQ(form.Paints, 1);
    PatternForm before;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 300; ++x) {
            const bool marked = a.contains(x, y) || b.contains(x, y);
            ASSERT_EQ(shown[std::size_t(y) * 300 + x],
                      At(marked ? *form.Buffer : *before.Buffer, x, y))
                << x << ", " << y;
        }
    }

    // A hidden window presents nothing; the exposure that shows it paints it whole.
    window.hide();
    form.Buffer = Pattern(300, 120, 150);
    form.Paints = 0;
    window.InvalidateAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Paints, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const std::vector<std::uint32_t> again = Shown(window);
    ASSERT_EQ(again.size(), 300u * 120u);
    EXPECT_EQ(again[std::size_t(60) * 300 + 150], At(*form.Buffer, 150, 60));
    EXPECT_EQ(again[std::size_t(119) * 300 + 299], At(*form.Buffer, 299, 119));
}

} // namespace
} // namespace pomarelle

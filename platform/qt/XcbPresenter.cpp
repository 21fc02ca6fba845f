/*
 * Copies parts of a 24-bit picture to an X11 window as 32-bit pixels. Setup has two halves: Ask
 * checks the pixel layout and sends a request, and Answer collects the reply and makes the
 * presenter, or gives null if the window does not suit. Present then clips each rectangle and
 * hands it to PresentRect, which tries the shared memory first and falls back to sending bands
 * through strip_. One graphics context serves both ways, and a single flush ends each present.
 */
#include "platform/qt/XcbPresenter.h"

#include <algorithm>
#include <cstdlib>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include "platform/qt/PackBgrx.h"

namespace pomarelle {

namespace {

// A quarter of a megabyte of strip: 77 rows of the whole window a request,
// within the 256 KiB that every server takes without big requests.
constexpr std::size_t kStripPixels = 64 * 1024 - 64;
// Room kept in each request for the fields ahead of the pixels.
constexpr std::size_t kPutImageHeaderBytes = 24;

// True when the server stores 24-bit pixels in 32 bits, least significant
// byte first.
bool StoresBgrx(xcb_connection_t* connection) {
    // The setup is what the server sent on connecting, so reading it costs no round trip.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        return false;
    }
    bool thirtyTwoBits = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == 24) {
            thirtyTwoBits = f.data->bits_per_pixel == 32;
        }
    }
    return thirtyTwoBits;
}

// True when the visual is 24-bit true colour with red, green and blue in
// bytes 2, 1 and 0 of a pixel.
bool IsBgrxVisual(xcb_connection_t* connection, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == visual) {
                    // The depth is a property of the list the visual stands in, not of the visual
                    // itself, hence d rather than v.
                    return d.data->depth == 24 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 &&
                           v.data->blue_mask == 0xFF;
                }
            }
        }
    }
    return false;
}

// Packs width x rows pixels of the buffer from (left, top) as 32-bit pixels,
// blue in the low byte.
void PackRows(const TRGBPicter& buffer, int left, int top, int width, int rows,
              std::uint32_t* out) {
    // The buffer holds 3 bytes a pixel, so left = 10 starts 30 bytes into the row.
    PackBgrx(buffer.Row(top) + std::size_t(left) * 3, buffer.RowBytes(), width, rows, out);
}

} // namespace

XcbPresenter::Question XcbPresenter::Ask(QWidget& widget) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return {};
    }
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(widget.winId());
    if (window == 0 || !StoresBgrx(connection)) {
        return {};
    }
    // Only the cookie's sequence number is kept; it is all Answer needs to find the reply. The
    // flush sends the request now, so the server can work on it while the program does other
    // things.
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, window);
    xcb_flush(connection);
    return {connection, window, cookie.sequence, true};
}

std::unique_ptr<XcbPresenter> XcbPresenter::Answer(const Question& question) {
    if (!question.Asked) {
        return nullptr;
    }
    xcb_connection_t* connection = question.Connection;
    // Waits if the reply is not there yet. Null means the request failed, for instance because the
    // window is gone.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, {question.Sequence}, nullptr);
    if (attributes == nullptr) {
        return nullptr;
    }
    const xcb_visualid_t visual = attributes->visual;
    std::free(attributes);
    if (!IsBgrxVisual(connection, visual)) {
        return nullptr;
    }
    // The server's limit is counted in units of 4 bytes: 65,535 units are 262,140 bytes, which
    // leave room for 65,529 pixels after the header, so kStripPixels (65,472) decides.
    const std::size_t largestRequest = std::size_t(xcb_get_maximum_request_length(connection)) * 4;
    // Keeps the unsigned subtraction below from wrapping and the strip from being empty, which
    // would make PresentRect divide by zero.
    if (largestRequest <= kPutImageHeaderBytes + 4) {
        return nullptr;
    }
    const std::size_t stripPixels =
        std::min(kStripPixels, (largestRequest - kPutImageHeaderBytes) / 4);
    return std::make_unique<XcbPresenter>(connection, question.Window, stripPixels);
}

XcbPresenter::XcbPresenter(xcb_connection_t* connection, std::uint32_t window,
                           std::size_t stripPixels)
    : connection_(connection), window_(window), context_(xcb_generate_id(connection)),
      strip_(stripPixels) {
    // Without this the server could answer copies made with this context with exposure events that
    // nobody here reads.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, context_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

// The connection is borrowed and stays open; only the context is given back here. The shared strip
// detaches itself afterwards, when the members are destroyed.
XcbPresenter::~XcbPresenter() {
    xcb_free_gc(connection_, context_);
    xcb_flush(connection_);
}

void XcbPresenter::Present(const TRGBPicter& buffer, const QRegion& region) {
    if (buffer.Pixels.empty() || buffer.Width <= 0 || buffer.Height <= 0) {
        return;
    }
    const QRect whole(0, 0, buffer.Width, buffer.Height);
    for (const QRect& rect : region) {
        // Clipping to the buffer keeps PackRows from reading outside its rows.
        const QRect clipped = rect.intersected(whole);
        if (!clipped.isEmpty()) {
            PresentRect(buffer, clipped);
        }
    }
    // Called once after all rectangles, since they share one block of memory and lie in it one
    // behind another.
    if (shared_) {
        shared_->EndPresent();
    }
    xcb_flush(connection_);
}

// A rectangle is refused when it is larger than the strip, when no memory could be shared, or when
// Take has no room for it now. With 65,472 pixels, 848 x 77 fits and 848 x 78 does not.
bool XcbPresenter::PresentShared(const TRGBPicter& buffer, const QRect& rect) {
    const std::size_t pixels = std::size_t(rect.width()) * std::size_t(rect.height());
    if (pixels > strip_.size()) {
        return false;
    }
    if (!sharedTried_) {
        // Set before the attempt, so a failed Attach, which waits for the server, is not repeated
        // for every rectangle.
        sharedTried_ = true;
        shared_ = XcbShmStrip::Attach(connection_, strip_.size());
    }
    std::uint32_t* out = shared_ ? shared_->Take(pixels) : nullptr;
    if (out == nullptr) {
        return false;
    }
    PackRows(buffer, rect.left(), rect.top(), rect.width(), rect.height(), out);
    shared_->Put(window_, context_, std::uint16_t(rect.width()), std::uint16_t(rect.height()),
                 std::int16_t(rect.left()), std::int16_t(rect.top()));
    return true;
}

void XcbPresenter::PresentRect(const TRGBPicter& buffer, const QRect& rect) {
    if (PresentShared(buffer, rect)) {
        return;
    }
    // Wider than the strip only on a screen of over 65,000 pixels: then the
    // rectangle goes in columns as well as in bands of rows.
    const int columns = int(std::min<std::size_t>(std::size_t(rect.width()), strip_.size()));
    // At least 1, as columns is never more than the strip. A rectangle of 848 x 713 with 65,472
    // pixels goes in bands of 77 rows: nine full ones and a last one of 20.
    const int bandRows = int(strip_.size() / std::size_t(columns));
    for (int left = rect.left(); left <= rect.right(); left += columns) {
        const int width = std::min(columns, rect.right() + 1 - left);
        for (int top = rect.top(); top <= rect.bottom(); top += bandRows) {
            const int rows = std::min(bandRows, rect.bottom() + 1 - top);
            PackRows(buffer, left, top, width, rows, strip_.data());
            // xcb has copied or written the pixels by the time this returns, so the next band may
            // overwrite the strip at once.
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, context_,
                          std::uint16_t(width), std::uint16_t(rows), std::int16_t(left),
                          std::int16_t(top), 0, 24, std::uint32_t(std::size_t(width) * rows * 4),
                          reinterpret_cast<const std::uint8_t*>(strip_.data()));
        }
    }
}

} // namespace pomarelle

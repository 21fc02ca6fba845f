#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QRegion>

#include "engine/RGBPicter.h"
#include "platform/qt/XcbShmStrip.h"

struct xcb_connection_t;
class QWidget;

namespace pomarelle {

// Puts a form's back buffer straight onto its X11 window. Qt would keep a
// second copy of every frame in its backing store (848 x 713 at 4 bytes a
// pixel, 2.4 MB), only to copy it to the server again; this sends the asked
// rectangles from the buffer itself, through one fixed strip that is made
// once, in requests no larger than the server takes. Rectangles that fit in
// a strip's worth of memory shared with a local server (a drag's, a
// button's) go through that memory instead of the socket, which spares
// copying every pixel into the socket and out again; the shared memory is
// set up on the first such rectangle.
class XcbPresenter {
public:
    // Whether a widget's window takes the strip's layout is asked of the
    // server in one request whose answer is read later, so that the program
    // goes on with other work meanwhile instead of waiting a round trip.
    struct Question {
        xcb_connection_t* Connection = nullptr;
        std::uint32_t Window = 0;
        unsigned int Sequence = 0; // of the window's attributes request
        bool Asked = false;
    };
    // Asks for the widget's window, creating the native window; nothing is
    // asked unless the program runs on X11 and the server lays out 24-bit
    // pixels in 32 bits, least significant byte first.
    static Question Ask(QWidget& widget);
    // None unless the window shows 24-bit true colour in that layout: the
    // one the strip is packed in.
    static std::unique_ptr<XcbPresenter> Answer(const Question& question);
    static std::unique_ptr<XcbPresenter> ForWidget(QWidget& widget) { return Answer(Ask(widget)); }

    XcbPresenter(xcb_connection_t* connection, std::uint32_t window, std::size_t stripPixels);
    ~XcbPresenter();
    XcbPresenter(const XcbPresenter&) = delete;
    XcbPresenter& operator=(const XcbPresenter&) = delete;

    // Sends the region's part of the buffer, drawn 1:1 at the window's origin.
    void Present(const TRGBPicter& buffer, const QRegion& region);

private:
    void PresentRect(const TRGBPicter& buffer, const QRect& rect);
    // True when the rectangle went through the shared memory.
    bool PresentShared(const TRGBPicter& buffer, const QRect& rect);

    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint32_t context_;
    std::vector<std::uint32_t> strip_;
    std::unique_ptr<XcbShmStrip> shared_;
    bool sharedTried_ = false;
};

} // namespace pomarelle

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace pomarelle {

// A block of memory shared with the X server, for putting pictures on a
// window without sending their pixels through the socket. Within one
// present, blocks of pixels are taken from it one after another; the
// server reads them when it handles the put requests, so the memory is only
// handed out again once the server is known to have handled the last put:
// until something it sent afterwards (the pointer events a drag brings) has
// been read, the caller sends its pixels through the socket instead, and
// never waits. Only a local server can share memory: the segment goes to it
// as a file descriptor.
class XcbShmStrip {
public:
    // None when the server cannot share memory with this program.
    static std::unique_ptr<XcbShmStrip> Attach(xcb_connection_t* connection, std::size_t pixels);

    XcbShmStrip(xcb_connection_t* connection, std::uint32_t segment, std::uint32_t* memory,
                std::size_t pixels);
    ~XcbShmStrip();
    XcbShmStrip(const XcbShmStrip&) = delete;
    XcbShmStrip& operator=(const XcbShmStrip&) = delete;

    // Room for that many 32-bit pixels in this present, or null when the
    // rest of the block is too small or the server may still be reading
    // the last present's.
    std::uint32_t* Take(std::size_t pixels);
    // Puts the block last taken, width x rows pixels packed, at (left, top).
    void Put(std::uint32_t window, std::uint32_t context, std::uint16_t width, std::uint16_t rows,
             std::int16_t left, std::int16_t top);
    // The present is over.
    void EndPresent();

private:
    // True when the server has handled the last put.
    bool ServerIsDone();

    xcb_connection_t* connection_;
    std::uint32_t segment_;
    std::uint32_t* memory_;
    std::size_t pixels_;
    std::size_t used_ = 0;      // pixels taken in this present
    std::size_t lastTaken_ = 0; // where the block last taken starts
    bool inPresent_ = false;
    bool awaitingServer_ = false;
    unsigned int lastPut_ = 0; // the sequence number of the last put request
};

} // namespace pomarelle

/*
 * Shares a block of memory with the X server and tracks when it may be written again. Attach
 * creates and maps the block; the presenter then calls Take, fills the room it got, calls Put, and
 * closes the present with EndPresent. The first Take of the next present asks ServerIsDone,
 * without waiting, whether the last put has been handled.
 */
#include "platform/qt/XcbShmStrip.h"

#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

namespace pomarelle {

std::unique_ptr<XcbShmStrip> XcbShmStrip::Attach(xcb_connection_t* connection, std::size_t pixels) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
    if (extension == nullptr || !extension->present || pixels == 0) {
        return nullptr;
    }
    // Segments passed as file descriptors came with version 1.2.
    xcb_shm_query_version_reply_t* version =
        xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
    const bool passesFds =
        version != nullptr && (version->major_version > 1 ||
                               (version->major_version == 1 && version->minor_version >= 2));
    std::free(version);
    if (!passesFds) {
        return nullptr;
    }
    const std::size_t bytes = pixels * 4;
    const int fd = memfd_create("pomarelle-frame", MFD_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    void* memory = MAP_FAILED;
    // A new memory file is empty; touching a mapping beyond its end would kill the program.
    if (ftruncate(fd, off_t(bytes)) == 0) {
        memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    // The request takes the descriptor and closes it once sent.
    const std::uint32_t segment = xcb_generate_id(connection);
    // The final 1 asks for a read-only attachment, as the server only reads the pixels. The check
    // waits for the server's verdict; on failure only the mapping is left to undo.
    xcb_generic_error_t* error =
        xcb_request_check(connection, xcb_shm_attach_fd_checked(connection, segment, fd, 1));
    if (error != nullptr) {
        std::free(error);
        munmap(memory, bytes);
        return nullptr;
    }
    return std::make_unique<XcbShmStrip>(connection, segment, static_cast<std::uint32_t*>(memory),
                                         pixels);
}

XcbShmStrip::XcbShmStrip(xcb_connection_t* connection, std::uint32_t segment, std::uint32_t* memory,
                         std::size_t pixels)
    : connection_(connection), segment_(segment), memory_(memory), pixels_(pixels) {}

XcbShmStrip::~XcbShmStrip() {
    // The server handles requests in order, so puts already queued are done before the detach. It
    // has its own mapping, which the munmap here does not touch.
    xcb_shm_detach(connection_, segment_);
    xcb_flush(connection_);
    munmap(memory_, pixels_ * 4);
}

std::uint32_t* XcbShmStrip::Take(std::size_t pixels) {
    if (!inPresent_) {
        // On refusal inPresent_ stays false, so the next rectangle asks again.
        if (awaitingServer_ && !ServerIsDone()) {
            return nullptr;
        }
        awaitingServer_ = false;
        inPresent_ = true;
        used_ = 0;
    }
    // used_ never exceeds pixels_, so the subtraction cannot wrap. With 65,472 pixels and 60,000
    // used, 5,472 still fit.
    if (pixels > pixels_ - used_) {
        return nullptr;
    }
    lastTaken_ = used_;
    used_ += pixels;
    return memory_ + lastTaken_;
}

void XcbShmStrip::Put(std::uint32_t window, std::uint32_t context, std::uint16_t width,
                      std::uint16_t rows, std::int16_t left, std::int16_t top) {
    // The offset is in bytes: a block starting at pixel 1,000 lies at 4,000. The sequence number
    // is kept for ServerIsDone.
    lastPut_ =
        xcb_shm_put_image(connection_, window, context, width, rows, 0, 0, width, rows, left, top,
                          24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, std::uint32_t(lastTaken_ * 4))
            .sequence;
}

void XcbShmStrip::EndPresent() {
    if (inPresent_ && used_ > 0) {
        // Whatever the server sends once it has handled this request (the
        // next pointer event) carries a later number than the last put: xcb
        // counts the put as done only then.
        xcb_no_operation(connection_);
        awaitingServer_ = true;
    }
    inPresent_ = false;
}

bool XcbShmStrip::ServerIsDone() {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // A put has no reply, so a nonzero result with a null reply means it has been handled; an
    // error counts as handled too.
    const bool done = xcb_poll_for_reply(connection_, lastPut_, &reply, &error) != 0;
    std::free(reply);
    std::free(error);
    return done;
}

} // namespace pomarelle

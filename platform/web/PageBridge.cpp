/*
 * Carries C++ calls into the browser page: the EM_JS bodies forward to the script's PomarellePage
 * object, and thin functions wrap them with C++ types. Strings cross as pointers to
 * null-terminated UTF-8 and are decoded during the call, so a temporary c_str() is enough. Pixels,
 * shapes and sounds cross as addresses in the wasm heap. Storage reads run the other way, giving
 * back a malloc'd string that StorageRead copies and frees.
 */
#include "platform/web/PageBridge.h"

#include <cstdlib>

#include <emscripten.h>

// Each call hands its arguments to the page's script object; HEAPU8 views
// are made per call, as the heap may have grown since the last one.

EM_JS(void, js_set_canvas_size, (int width, int height),
      { PomarellePage.setCanvasSize(width, height); });
// subarray gives a view of C++ memory, not a copy. Present refills the same buffer for its next
// area, so the page has to use the pixels before putPixels returns.
EM_JS(void, js_put_pixels, (int x, int y, int width, int height, const void* rgba), {
    PomarellePage.putPixels(x, y, width, height, HEAPU8.subarray(rgba, rgba + width * height * 4));
});
EM_JS(void, js_request_frame, (), { PomarellePage.requestFrame(); });
// HEAP32 is indexed in 4-byte units, hence the shift of the byte address: pieces at 1024 with a
// count of 2 cover elements 256 up to, not including, 272.
EM_JS(void, js_set_canvas_shape, (const int* pieces, int count),
      { PomarellePage.setCanvasShape(HEAP32.subarray(pieces >> 2, (pieces >> 2) + count * 8)); });
EM_JS(void, js_set_cursor, (const char* css), { PomarellePage.setCursor(UTF8ToString(css)); });
EM_JS(int, js_start_timer, (int period, void* owner),
      { return PomarellePage.startTimer(period, owner); });
EM_JS(void, js_stop_timer, (int id), { PomarellePage.stopTimer(id); });
EM_JS(void, js_show_hint, (const char* text, int x, int y),
      { PomarellePage.showHint(UTF8ToString(text), x, y); });
EM_JS(void, js_hide_hint, (), { PomarellePage.hideHint(); });
// slice copies the bytes, so the page can go on using them after the C++ buffer is gone.
EM_JS(void, js_play_wave, (const void* bytes, int size),
      { PomarellePage.playWave(bytes, HEAPU8.slice(bytes, bytes + size)); });
EM_JS(void, js_show_message, (const char* text, const char* caption, int error),
      { PomarellePage.showMessage(UTF8ToString(text), UTF8ToString(caption), !!error); });
EM_JS(void, js_ask_save, (), { PomarellePage.askSave(); });
EM_JS(void, js_ask_open, (), { PomarellePage.askOpen(); });
EM_JS(void, js_show_print, (int width, int height, const void* rgba, int percent), {
    PomarellePage.showPrint(width, height, HEAPU8.slice(rgba, rgba + width * height * 4), percent);
});
EM_JS(void, js_open_address, (const char* address),
      { PomarellePage.openAddress(UTF8ToString(address)); });
// A string read from storage comes back in memory from malloc, or null.
EM_JS(char*, js_storage_read, (const char* key), {
    const value = PomarellePage.storageRead(UTF8ToString(key));
    if (value == null) {
        // Null and undefined both end here. An empty stored text does not: it still gets one byte
        // for its terminator, so StorageRead can tell it from a missing key.
        return 0;
    }
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});
EM_JS(int, js_storage_write, (const char* key, const char* value),
      { return PomarellePage.storageWrite(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0; });

namespace pomarelle::page {

// Swaps the outer bytes and adds alpha: 10, 20, 30 becomes 30, 20, 10, 255. The returned pointer
// lets a caller pack row after row without gaps; a width of zero or less writes nothing and
// returns rgba as given.
std::uint8_t* ToPageRgba(const std::uint8_t* bgr, std::int32_t width, std::uint8_t* rgba) {
    for (std::int32_t x = 0; x < width; ++x, bgr += 3, rgba += 4) {
        rgba[0] = bgr[2];
        rgba[1] = bgr[1];
        rgba[2] = bgr[0];
        rgba[3] = 255;
    }
    return rgba;
}

void SetCanvasSize(std::int32_t width, std::int32_t height) {
    js_set_canvas_size(width, height);
}
void PutPixels(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
               const std::uint8_t* rgba) {
    js_put_pixels(x, y, width, height, rgba);
}
void RequestFrame() {
    js_request_frame();
}
void SetCanvasShape(const std::int32_t* pieces, std::int32_t count) {
    js_set_canvas_shape(pieces, count);
}
void SetCursor(const char* cssCursor) {
    js_set_cursor(cssCursor);
}
std::int32_t StartTimer(std::int32_t periodMs, void* owner) {
    return js_start_timer(periodMs, owner);
}
void StopTimer(std::int32_t id) {
    js_stop_timer(id);
}
void ShowHint(const std::string& text, std::int32_t x, std::int32_t y) {
    js_show_hint(text.c_str(), x, y);
}
void HideHint() {
    js_hide_hint();
}
void PlayWave(const std::uint8_t* bytes, std::size_t size) {
    js_play_wave(bytes, static_cast<int>(size));
}
void ShowMessage(const std::string& text, const std::string& caption, bool error) {
    js_show_message(text.c_str(), caption.c_str(), error ? 1 : 0);
}
void AskSave() {
    js_ask_save();
}
void AskOpen() {
    js_ask_open();
}
void ShowPrint(std::int32_t width, std::int32_t height, const std::uint8_t* rgba,
               std::int32_t percentWide) {
    js_show_print(width, height, rgba, percentWide);
}
void OpenAddress(const std::string& address) {
    js_open_address(address.c_str());
}
bool StorageRead(const std::string& key, std::string& value) {
    char* text = js_storage_read(key.c_str());
    if (text == nullptr) {
        return false;
    }
    value = text;
    // The buffer came from _malloc on the script side, so free is its match, not delete.
    std::free(text);
    return true;
}
bool StorageWrite(const std::string& key, const std::string& value) {
    return js_storage_write(key.c_str(), value.c_str()) != 0;
}

} // namespace pomarelle::page

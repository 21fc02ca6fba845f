#pragma once

#include <cstdint>
#include <string>

namespace pomarelle::page {

// The calls from C++ into the page's script (page/pomarelle-page.js), one
// per thing the ports ask of the browser. The canvas is the stage's; strings
// go as UTF-8.

// Writes width pixels of 24-bit BGR, as pictures hold them, as the page's
// opaque RGBA; returns the byte after the last one written.
std::uint8_t* ToPageRgba(const std::uint8_t* bgr, std::int32_t width, std::uint8_t* rgba);

void SetCanvasSize(std::int32_t width, std::int32_t height);
// Puts width x height RGBA pixels at (x, y) of the canvas.
void PutPixels(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
               const std::uint8_t* rgba);
// Asks for pomarelle_present() on the next animation frame.
void RequestFrame();
// The window's shape: the pieces as (kind, combine, left, top, right,
// bottom, corner width, corner height), eight numbers each.
void SetCanvasShape(const std::int32_t* pieces, std::int32_t count);
void SetCursor(const char* cssCursor);

// A repeating timer that calls pomarelle_timer_tick(owner); returns its id.
std::int32_t StartTimer(std::int32_t periodMs, void* owner);
void StopTimer(std::int32_t id);

// At (x, y) of the stage canvas, in its pixels.
void ShowHint(const std::string& text, std::int32_t x, std::int32_t y);
void HideHint();
void PlayWave(const std::uint8_t* bytes, std::size_t size);
void ShowMessage(const std::string& text, const std::string& caption, bool error);

void AskSave();
void AskOpen();
void ShowPrint(std::int32_t width, std::int32_t height, const std::uint8_t* rgba,
               std::int32_t percentWide);
void OpenAddress(const std::string& address);

// The browser's local storage; a read of a missing key gives false.
bool StorageRead(const std::string& key, std::string& value);
bool StorageWrite(const std::string& key, const std::string& value);

} // namespace pomarelle::page

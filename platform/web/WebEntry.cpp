// The page's entry: main() makes the page once the browser's storage is
// read, and the page's script calls the functions below for its events.

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include <emscripten.h>
#include <sys/stat.h>

#include "platform/web/WebPage.h"

namespace {

using namespace pomarelle;

std::unique_ptr<WebPage> thePage;

// What the page's script reports of a pointer; a touch press names the part
// or button under it at once, as resting the mouse on it would.
enum PointerKind { kPointerDown = 0, kPointerMove = 1, kPointerUp = 2, kTouchDown = 3 };

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pomarelle_present() {
    if (thePage) {
        thePage->Run([] { thePage->Window().Present(); });
    }
}

EMSCRIPTEN_KEEPALIVE void pomarelle_pointer(int kind, int x, int y, int leftHeld) {
    if (!thePage) {
        return;
    }
    thePage->Window().PointerAt({x, y});
    thePage->Run([=] {
        TMainForm& form = thePage->Form();
        switch (kind) {
        case kTouchDown:
            // The finger arrives where it presses and names what it lands on.
            form.FormTouchDown(x, y);
            break;
        case kPointerDown:
            form.FormMouseDown(x, y, leftHeld != 0);
            break;
        case kPointerMove:
            form.FormMouseMove(x, y, leftHeld != 0);
            break;
        case kPointerUp:
            form.FormMouseUp(x, y, leftHeld != 0);
            break;
        default:
            break;
        }
    });
}

EMSCRIPTEN_KEEPALIVE int pomarelle_key(int key, int shift, int ctrl, int alt) {
    bool used = false;
    if (thePage) {
        thePage->Run([&] {
            used = thePage->Form().FormKeyDown(key, KeyShift{shift != 0, ctrl != 0, alt != 0});
        });
    }
    return used ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void pomarelle_timer_tick(void* owner) {
    if (thePage) {
        thePage->Run([owner] { static_cast<WebTimer*>(owner)->Tick(); });
    }
}

// The save dialog's answer: the file is written under the downloads folder,
// from where the page hands it out.
EMSCRIPTEN_KEEPALIVE void pomarelle_save(int kind, const char* fileName) {
    if (thePage && kind >= int(SaveKind::Scene) && kind <= int(SaveKind::FruitPng)) {
        thePage->Dialogs().AnswerSave(SaveChoice{fileName, SaveKind(kind)});
        thePage->Run([] { thePage->Form().SaveCommand(); });
    }
}

// The file picker's answer: the page has put the chosen file at fileName.
EMSCRIPTEN_KEEPALIVE void pomarelle_open(const char* fileName) {
    if (thePage) {
        thePage->Dialogs().AnswerOpen(fileName);
        thePage->Run([] { thePage->Form().OpenCommand(); });
    }
}

EMSCRIPTEN_KEEPALIVE void pomarelle_apply_settings(int playSounds, int showHints) {
    if (thePage) {
        thePage->Run([=] { thePage->SideWindows().Apply(playSounds != 0, showHints != 0); });
    }
}

EMSCRIPTEN_KEEPALIVE void pomarelle_print() {
    if (thePage) {
        thePage->Run([] { thePage->Form().PrintPicture(); });
    }
}

} // extern "C"

int main() {
    // Emscripten starts with a umask of 0777, under which every file the
    // logic writes atomically (documents, pictures, the autosave) would come
    // out unreadable, even to the page itself: take the usual desktop one.
    ::umask(022);
    try {
        thePage = std::make_unique<WebPage>();
    } catch (const std::exception& error) {
        // No page to show it in: the browser's console has it.
        std::cerr << "pomarelle: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

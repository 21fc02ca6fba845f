// fuzz-sources: engine scene play side/Help.cpp side/Settings.cpp side/PointerTracker.cpp side/TitleStripReach.cpp
// fuzz-resources: packed
// fuzz-uninstrumented: *SharpenPicter* _ZSt5clampIsE* _ZSt3maxIsE* _ZSt3minIsE*
//
// The sharpening filter and the 16-bit clamps it calls run over every pixel
// of the background at every fruit switch and of every composed picture,
// whatever the document says; instrumented, they take nearly all the time.
//
// Puts a scene document through everything that happens to it after it is
// decoded: the play window on the recording fakes of the tests opens it with
// the Open command, shows each of the ten fruits, paints the window and
// composes the print bitmap and the fruit-alone export of every fruit. The
// first six bytes choose the screen, width then height, each a little-endian
// 24-bit number that picks a side in the companion's range of 200 to 100000
// (200 + n mod 99801); the document follows. Any sanitizer report, or a
// run past -timeout, is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

#include "engine/GraphicsEx.h"
#include "engine/Zlib.h"
#include "play/CommandTable.h"
#include "play/MainForm.h"
#include "play/PlayGeometry.h"
#include "support/FakePorts.h"

namespace {

using namespace pomarelle;

constexpr std::int32_t kMinSide = 200;
constexpr std::int32_t kMaxSide = 100000;
// Windows kept for the screens seen last; starting one costs far more than
// a document, and opening a document replaces every fruit's stickers.
constexpr std::size_t kKeptWindows = 6;
// A window is started again once this many message boxes have gathered.
constexpr std::size_t kMaxMessages = 1000;

constexpr std::size_t kScreenBytes = 6;

std::int32_t Side(const std::uint8_t* bytes) {
    const std::uint32_t v =
        std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16;
    return kMinSide + std::int32_t(v % std::uint32_t(kMaxSide - kMinSide + 1));
}

// A play window started on a screen of that size, with the desk it stands on.
struct PlayWindow {
    PlayWindow(std::int32_t screenWidth, std::int32_t screenHeight)
        : Desk(screenWidth, screenHeight),
          Form(PlayPorts{Desk.Window, Desk.Screen, Desk.Timer, Desk.Hint, Desk.Sound, Desk.Messages,
                         Desk.Dialogs, Desk.Printer, Desk.Store, Desk.Desktop, Desk.Files,
                         Desk.SideWindows}) {
        Form.FormShow();
    }
    std::size_t Messages() const { return Desk.Messages.Messages.size(); }
    // Runs the Open command on that file.
    void OpenScene(const std::string& fileName) {
        Desk.Dialogs.NextOpen = fileName;
        Form.RunCommand(cmOpen, nullptr);
    }
    // Shows a fruit as releasing the pointer over its button does.
    void ShowFruit(std::int32_t id) { Form.RunCommand(id, Form.ButtonLayers().LayerWithId(id)); }

    testing::FakeDesk Desk; // the form holds references into it, so it goes first
    TMainForm Form;
};

PlayWindow& WindowFor(std::int32_t width, std::int32_t height) {
    static std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<PlayWindow>> windows;
    const auto key = std::make_pair(width, height);
    auto it = windows.find(key);
    if (it != windows.end() && it->second->Messages() > kMaxMessages) {
        windows.erase(it);
        it = windows.end();
    }
    if (it == windows.end()) {
        if (windows.size() >= kKeptWindows) {
            windows.erase(windows.begin());
        }
        it = windows.emplace(key, std::make_unique<PlayWindow>(width, height)).first;
    }
    return *it->second;
}

const std::string& DocumentPath() {
    static const std::string path = [] {
        const char* folder = std::getenv("TMPDIR");
        return std::string(folder != nullptr ? folder : "/tmp") + "/pomarelle-pipeline-" +
               std::to_string(getpid()) + ".vmq";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kScreenBytes) {
        return 0;
    }
    PlayWindow& play = WindowFor(Side(data), Side(data + 3));
    {
        std::ofstream file(DocumentPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + kScreenBytes),
                   std::streamsize(size - kScreenBytes));
    }
    const std::size_t messages = play.Messages();
    try {
        play.OpenScene(DocumentPath());
    } catch (const ZlibError&) {
        // The program's general error report; nothing was changed.
        return 0;
    }
    if (play.Messages() != messages) {
        // Refused with a message: the stickers are still the last document's,
        // which were put through everything below when it was opened.
        return 0;
    }

    TMainForm& form = play.Form;
    const std::int32_t first = form.CurrentFruit();
    for (std::int32_t step = 1; step <= kLastFruitId; ++step) {
        // The one on show comes last, so every fruit is switched to once.
        const std::int32_t id = (first - 1 + step) % kLastFruitId + 1;
        play.ShowFruit(id);
        (void)form.Paint();
        (void)form.BuildPrintBitmap();
        (void)form.Stage().ComposeFruitAlone();
    }
    // The fakes record every marked area; only the last input's matter.
    play.Desk.Window.Marked.clear();
    return 0;
}

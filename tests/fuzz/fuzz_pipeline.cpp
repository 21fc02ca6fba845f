// fuzz-sources: engine scene play side/DataFiles.cpp side/Help.cpp side/Settings.cpp side/PointerTracker.cpp side/TitleStripReach.cpp
// fuzz-resources: packed
// fuzz-uninstrumented: *SharpenPicter* *SharpenRows* _ZSt5clampIsE* _ZSt3maxIsE* _ZSt3minIsE*
//
// The sharpening filter and the 16-bit clamps it calls run over every pixel
// of the background at every fruit switch and of every composed picture,
// whatever the document says; instrumented, they take nearly all the time.
//
// Puts a scene document through everything that happens to it after it is
// decoded: the play window on the recording fakes of the tests opens it with
// the Open command, shows it on each of the ten fruits, paints the window,
// and composes one of the outputs of one fruit: the print bitmap, the
// picture export or the fruit-alone export. Six bytes come before the
// document: byte 0 picks the screen from the table below, byte 2 the output
// and byte 5 its fruit; the others are free. Any sanitizer report, or a run
// past -timeout, is a finding.
//
// The background of a fruit is composed from built-in pictures alone, so
// each screen keeps one window per fruit with that fruit on show: an input
// then costs its own stickers, not ten background compositions. The screens
// are a fixed table, so that every one keeps its windows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/GraphicsEx.h"
#include "engine/Zlib.h"
#include "play/CommandTable.h"
#include "play/MainForm.h"
#include "play/PlayGeometry.h"
#include "support/FakePorts.h"

namespace {

using namespace pomarelle;

struct Screen {
    std::int32_t Width;
    std::int32_t Height;
};

// The companion's smallest and largest screens, its default, common ones,
// the sizes around the window's own, and extreme shapes.
constexpr Screen kScreens[] = {{200, 200},    {100000, 100000}, {1024, 768},  {800, 600},
                               {640, 480},    {320, 240},       {1280, 1024}, {1920, 1080},
                               {848, 714},    {847, 713},       {849, 600},   {600, 849},
                               {200, 100000}, {100000, 200},    {1366, 768},  {1000, 300}};

constexpr std::size_t kHeaderBytes = 6;

// A window is started again once this many message boxes have gathered.
constexpr std::size_t kMaxMessages = 1000;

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
    // Runs the Open command on that file. A document that does not inflate
    // throws ZlibError, as it does in the program.
    void OpenScene(const std::string& fileName) {
        Desk.Dialogs.NextOpen = fileName;
        Form.RunCommand(cmOpen, nullptr);
        // The fakes record every marked area; only the last input's matter.
        Desk.Window.Marked.clear();
    }
    // Shows a fruit as releasing the pointer over its button does.
    void ShowFruit(std::int32_t id) { Form.RunCommand(id, Form.ButtonLayers().LayerWithId(id)); }

    testing::FakeDesk Desk; // the form holds references into it, so it goes first
    TMainForm Form;
};

// The ten windows of one screen, window i showing fruit i + 1.
using FruitWindows = std::array<std::unique_ptr<PlayWindow>, kLastFruitId>;

FruitWindows& WindowsFor(std::size_t screen) {
    static std::array<FruitWindows, std::size(kScreens)> windows;
    FruitWindows& set = windows[screen];
    if (set[0] && set[0]->Messages() > kMaxMessages) {
        set = {};
    }
    if (!set[0]) {
        for (std::int32_t id = 1; id <= kLastFruitId; ++id) {
            auto& play = set[std::size_t(id - 1)];
            play = std::make_unique<PlayWindow>(kScreens[screen].Width, kScreens[screen].Height);
            play->ShowFruit(id);
        }
    }
    return set;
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
    if (size < kHeaderBytes) {
        return 0;
    }
    FruitWindows& windows = WindowsFor(data[0] % std::size(kScreens));
    {
        std::ofstream file(DocumentPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data + kHeaderBytes),
                   std::streamsize(size - kHeaderBytes));
    }
    for (auto& play : windows) {
        const std::size_t messages = play->Messages();
        try {
            play->OpenScene(DocumentPath());
        } catch (const ZlibError&) {
            // The program's general error report; nothing was changed.
            return 0;
        }
        if (play->Messages() != messages) {
            // Refused with a message: the stickers are still the last
            // document's, which were put through everything when it was opened.
            return 0;
        }
        (void)play->Form.Paint();
    }

    const std::int32_t id = std::int32_t(data[5] % kLastFruitId) + 1;
    TMainForm& form = windows[std::size_t(id - 1)]->Form;
    switch (data[2] % 3) {
    case 0:
        (void)form.BuildPrintBitmap();
        break;
    case 1:
        (void)form.Stage().ComposeWhole();
        break;
    default:
        (void)form.Stage().ComposeFruitAlone();
        break;
    }
    return 0;
}

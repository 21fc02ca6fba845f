/*
 * Replaces the platform interfaces with in-memory objects, so a test sets public fields to choose
 * what the code under test gets back and reads other public fields to see what that code did.
 * Calls either append to a list, raise a counter or overwrite the last value, so order is kept
 * only where there is a list. FakeDesk owns one fake of each kind and ties the window's area to
 * the screen's size. The settings store hands out key objects that refer back into it, so it has
 * to outlive them.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/GraphicsEx.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Hint.h"
#include "platform/Printer.h"
#include "platform/SettingsStore.h"
#include "platform/SideWindows.h"
#include "platform/Sound.h"
#include "platform/Timer.h"
#include "platform/Window.h"
#include "support/FakeMessages.h"

namespace pomarelle::testing {

// Recording fakes of every port, for driving the logic without a desktop.

class FakeWindow : public IWindow {
public:
    void Invalidate(const Rect& area) override { Marked.push_back(area); }
    void InvalidateAll() override { MarkedAll++; }
    void RepaintNow() override { Repaints++; }
    Point ScreenPosition() const override { return Position; }
    // DuringMove, when set, runs once from inside the next move, as some
    // desktops deliver a pointer move while a window is being moved.
    void MoveTo(Point p) override {
        // The new position and its entry in Moves are stored before the nested call, so code run
        // from DuringMove already sees the window at p, and moves it makes itself are listed after
        // this one.
        Position = p;
        Moves.push_back(p);
        if (DuringMove) {
            // The callback is taken out of the field and the field cleared before it runs. A
            // nested MoveTo therefore finds nothing to call and cannot recurse, and the callback
            // may set DuringMove afresh for the following move. The explicit nullptr is needed
            // because a moved-from std::function is left in an unspecified state.
            auto nested = std::move(DuringMove);
            DuringMove = nullptr;
            nested();
        }
    }
    void SetClientSize(std::int32_t w, std::int32_t h) override { ClientSize = {w, h}; }
    void SetShape(const std::vector<ShapePiece>& pieces) override { Shape = pieces; }
    void SetPointerShape(PointerShape s) override { Pointer = s; }
    PointerShape CurrentPointerShape() const override { return Pointer; }
    Point PointerScreenPosition() const override { return PointerAt; }
    Rect ScreenArea() const override { return Area; }
    void Close() override { Closed = true; }

    Point Position{100, 50};
    // Agrees with FakeScreen at 1024 by 768, whose maximized height is 768 - 30 = 738. FakeDesk
    // overwrites it for other screen sizes.
    Rect Area{0, 0, 1024, 738};
    Point PointerAt{0, 0};
    Point ClientSize{0, 0};
    std::vector<Rect> Marked;
    std::vector<Point> Moves;
    std::vector<ShapePiece> Shape;
    int MarkedAll = 0;
    int Repaints = 0;
    PointerShape Pointer = PointerShape::None;
    bool Closed = false;
    std::function<void()> DuringMove;
};

// A screen of fixed size whose maximized area is 30 lower than the full height and equally wide,
// so a test can tell which of the two heights the logic used.
class FakeScreen : public IScreen {
public:
    FakeScreen(std::int32_t w, std::int32_t h) : W(w), H(h) {}
    std::int32_t Width() const override { return W; }
    std::int32_t Height() const override { return H; }
    std::int32_t MaximizedWidth() const override { return W; }
    std::int32_t MaximizedHeight() const override { return H - 30; }
    std::int32_t W, H;
};

// Holds nothing but the running flag. No time passes here and no tick is delivered, so a test has
// to trigger the timer's work itself.
class FakeTimer : public ITimer {
public:
    void Start() override { On = true; }
    void Stop() override { On = false; }
    bool Running() const override { return On; }
    bool On = false;
};

class FakeHint : public IHint {
public:
    void Show(const std::string& text, Point at) override {
        Text = text;
        At = at;
        Visible = true;
        Shown.push_back(text);
    }
    // Text, At and Shown keep their values after hiding, so a test can still ask what was last
    // shown; Visible alone tells whether the hint is up.
    void Hide() override { Visible = false; }
    std::string Text;
    Point At;
    bool Visible = false;
    std::vector<std::string> Shown;
};

class FakeSound : public ISound {
public:
    // Only the address of the first byte is kept, neither the length nor a copy. Tests can compare
    // it with the address of a known wave, but must not read through it once that wave's storage
    // is gone.
    void PlayWave(std::span<const std::uint8_t> wave) override { Played.push_back(wave.data()); }
    std::vector<const std::uint8_t*> Played;
};

// Answers are not used up: NextSave, NextOpen and PrintAnswer are returned again on each call
// until the test changes them. An unset optional comes back as no choice, while the print question
// is answered yes by default.
class FakeDialogs : public IDialogs {
public:
    void SetInitialFolder(const std::string& folder) override { InitialFolder = folder; }
    std::optional<SaveChoice> AskSaveFile() override {
        ++SaveAsked;
        return NextSave;
    }
    std::optional<std::string> AskOpenFile() override {
        ++OpenAsked;
        return NextOpen;
    }
    bool AskPrint() override {
        ++PrintAsked;
        return PrintAnswer;
    }
    std::string InitialFolder;
    std::optional<SaveChoice> NextSave;
    std::optional<std::string> NextOpen;
    bool PrintAnswer = true;
    int SaveAsked = 0, OpenAsked = 0, PrintAsked = 0;
};

class FakePrinter : public IPrinter {
public:
    bool Begin() override {
        Begun++;
        return true;
    }
    std::int32_t PageWidth() const override { return PW; }
    std::int32_t PageHeight() const override { return PH; }
    // Overwrites the values of the previous call, so after several draws only the last one can be
    // checked. The bitmap itself is not kept, just its width.
    void Draw(const DeviceBitmap& bitmap, std::int32_t right, std::int32_t bottom) override {
        Width = bitmap.Info.Width;
        Right = right;
        Bottom = bottom;
    }
    void End() override { Ended++; }
    std::int32_t PW = 4800, PH = 6600;
    int Begun = 0, Ended = 0;
    std::int32_t Width = 0, Right = 0, Bottom = 0;
};

// A store in memory: keys of typed values.
class FakeSettingsStore : public ISettingsStore {
public:
    using Value = std::variant<std::int32_t, std::string>;
    using Key = std::map<std::string, Value>;

    // Works directly on the store's map through references, so a write is visible at once to other
    // open keys of the same path. Inserting further paths into a std::map leaves these references
    // valid, but erasing this path from Keys would leave key_ dangling.
    class OpenKey : public ISettingsKey {
    public:
        OpenKey(FakeSettingsStore& store, Key& key) : store_(store), key_(key) {}
        std::optional<std::int32_t> ReadInteger(const std::string& name) override {
            auto it = key_.find(name);
            // A value of the other type counts as absent. After WriteString("a", "5"),
            // ReadInteger("a") gives nullopt rather than 5, and no conversion is tried.
            if (it == key_.end() || !std::holds_alternative<std::int32_t>(it->second)) {
                return std::nullopt;
            }
            return std::get<std::int32_t>(it->second);
        }
        std::optional<std::string> ReadString(const std::string& name) override {
            auto it = key_.find(name);
            if (it == key_.end() || !std::holds_alternative<std::string>(it->second)) {
                return std::nullopt;
            }
            return std::get<std::string>(it->second);
        }
        bool WriteInteger(const std::string& name, std::int32_t v) override {
            // A refused write leaves both the old value and the Writes counter untouched, so
            // Writes counts successful writes only.
            if (store_.FailWrites) {
                return false;
            }
            // Assigning to the variant also replaces its type, so a name that held a string holds
            // an integer from here on.
            key_[name] = v;
            ++store_.Writes;
            return true;
        }
        bool WriteString(const std::string& name, const std::string& v) override {
            if (store_.FailWrites) {
                return false;
            }
            key_[name] = v;
            ++store_.Writes;
            return true;
        }
        bool Close() override { return true; }

    private:
        FakeSettingsStore& store_;
        Key& key_;
    };

    std::unique_ptr<ISettingsKey> OpenForReading(const std::string& path) override {
        auto it = Keys.find(path);
        // Reading never creates a key; an unknown path gives null. FailOpen is not consulted here,
        // as it affects opening for writing alone.
        if (it == Keys.end()) {
            return nullptr;
        }
        return std::make_unique<OpenKey>(*this, it->second);
    }
    std::unique_ptr<ISettingsKey> OpenForWriting(const std::string& path) override {
        if (FailOpen) {
            return nullptr;
        }
        // The subscript creates an empty key when the path is new, so from then on OpenForReading
        // finds it even if nothing was ever written.
        return std::make_unique<OpenKey>(*this, Keys[path]);
    }
    std::map<std::string, Key> Keys;
    bool FailOpen = false;
    bool FailWrites = false;
    int Writes = 0;
};

class FakeDesktop : public IDesktop {
public:
    void OpenAddress(const std::string& a) override { Addresses.push_back(a); }
    bool OpenDocument(const std::string& p) override {
        Documents.push_back(p);
        return true;
    }
    std::vector<std::string> Addresses, Documents;
};

class FakeFileSystem : public IFileSystem {
public:
    std::string CurrentFolder() const override { return Current; }
    void SetCurrentFolder(const std::string& f) override { Current = f; }
    bool Exists(const std::string& path) const override {
        // Counts calls although the method is const. The cast is valid only while the fake object
        // itself is not declared const.
        ++const_cast<FakeFileSystem*>(this)->ExistsCalls;
        for (const std::string& e : Existing) {
            // Paths are compared as plain text: with the default list "/home/child" exists, but
            // "/home/child/" does not. SetCurrentFolder neither checks this list nor adds to it.
            if (e == path) {
                return true;
            }
        }
        return false;
    }
    std::string ProgramFolder() const override { return Program; }
    std::string Program = "/opt/pomarelle/bin";
    std::string Current = "/home/child";
    std::vector<std::string> Existing{"/home/child"};
    int ExistsCalls = 0;
};

class FakeSideWindows : public ISideWindows {
public:
    void ShowAbout() override { ++About; }
    void ShowSettings() override { ++Settings; }
    int About = 0, Settings = 0;
};

// Every port at once, as the play window takes them.
struct FakeDesk {
    explicit FakeDesk(std::int32_t screenWidth = 1024, std::int32_t screenHeight = 768)
        : Screen(screenWidth, screenHeight) {
        // Set in the body, when both members exist, because Window is constructed before Screen.
        // An 800 by 600 screen gives an area of 0, 0, 800, 570.
        Window.Area = {0, 0, Screen.MaximizedWidth(), Screen.MaximizedHeight()};
    }
    FakeWindow Window;
    FakeScreen Screen;
    FakeTimer Timer;
    FakeHint Hint;
    FakeSound Sound;
    FakeMessages Messages;
    FakeDialogs Dialogs;
    FakePrinter Printer;
    FakeSettingsStore Store;
    FakeDesktop Desktop;
    FakeFileSystem Files;
    FakeSideWindows SideWindows;
};

} // namespace pomarelle::testing

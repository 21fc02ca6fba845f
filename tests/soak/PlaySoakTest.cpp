#include <gtest/gtest.h>

#include <malloc.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "play/CommandTable.h"
#include "play/PlayFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pomarelle::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 200'000;
constexpr std::uint32_t kSeed = 20240611;
// Growth allowed over the second half: the snapshot storage of a history
// grows with the largest list it has held, and nothing else should grow.
constexpr long kAllowedGrowth = 1 << 20;

// Bytes the heap hands out now. Under AddressSanitizer its own allocator
// keeps the books; glibc's counters then see nothing.
long HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = ::mallinfo2();
    return long(info.uordblks + info.hblkhd);
#endif
}

// A child at the play window for a long afternoon: random but plausible
// pointer, key and timer events, every dialog answered, and after every step
// the structures that the events work on are checked.
class PlaySoak : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        dir = fs::temp_directory_path() / ("pomarelle-soak-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (TLayer* l = form->PaletteLayers().FirstLayer(); l; l = TListOfLayers::NextLayer(l)) {
            templates.push_back(l);
        }
        for (TLayer* l = form->ButtonLayers().FirstLayer(); l; l = TListOfLayers::NextLayer(l)) {
            buttons.push_back(l);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool Chance(int percent) { return Roll(100) < percent; }
    Point OnStage() {
        const Rect zone = form->DropZone();
        return {zone.Left + Roll(zone.Right - zone.Left), zone.Top + Roll(zone.Bottom - zone.Top)};
    }
    Point Anywhere() {
        const Point size = form->ClientSize();
        return {Roll(size.X + 40) - 20, Roll(size.Y + 40) - 20};
    }

    // Moves in a few steps, sometimes with a timer tick or a key in between,
    // as a child's hand pauses and the other hand finds the keyboard.
    void DragTo(Point from, Point to) {
        const int steps = 1 + Roll(6);
        for (int i = 1; i <= steps; ++i) {
            MoveHeld({from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps});
            if (Chance(5)) {
                form->TimerTick();
            }
            if (Chance(1)) {
                PressKey();
            }
        }
        Release(to);
    }

    void DragFromPalette() {
        const TLayer* t = templates[std::size_t(Roll(int(templates.size())))];
        const Point grip = Visible(*t);
        Hover(grip);
        Press(grip);
        DragTo(grip, Chance(85) ? OnStage() : Anywhere());
    }

    void MoveSticker() {
        TListOfLayers& list = form->CurrentFruitLayers();
        if (list.Count() == 0) {
            DragFromPalette();
            return;
        }
        int pick = Roll(list.Count());
        TLayer* l = list.FirstLayer();
        while (pick-- > 0) {
            l = TListOfLayers::NextLayer(l);
        }
        const Point grip = Visible(*l);
        Hover(grip);
        Press(grip);
        // Most moves stay on the fruit; some throw the part away.
        DragTo(grip, Chance(80) ? OnStage() : Anywhere());
    }

    void AnswerSave() {
        if (Chance(15)) {
            desk->Dialogs.NextSave.reset();
            return;
        }
        // Pictures are composed and sharpened whole, so they are written
        // less often than documents.
        const int type = Chance(75) ? 1 : 2 + Roll(2);
        const std::string name = "scene-" + std::to_string(Roll(4)) + (type == 1 ? ".vmq" : ".bmp");
        desk->Dialogs.NextSave = SaveChoice{(dir / name).string(), SaveKind(type)};
    }
    void AnswerOpen() {
        if (Chance(15) || saved.empty()) {
            desk->Dialogs.NextOpen.reset();
            return;
        }
        auto it = saved.begin();
        std::advance(it, Roll(int(saved.size())));
        desk->Dialogs.NextOpen = (dir / it->first).string();
    }

    // What the dialogs were asked for decides what the files now hold, and
    // what the fruits must hold after a document was opened.
    void NoteFiles(int saveAsked, int openAsked) {
        const auto& save = desk->Dialogs.NextSave;
        if (desk->Dialogs.SaveAsked != saveAsked && save && save->Kind == SaveKind::Scene) {
            saved[fs::path(save->FileName).filename().string()] = Counts();
        }
        const auto& open = desk->Dialogs.NextOpen;
        if (desk->Dialogs.OpenAsked != openAsked && open) {
            const auto& expected = saved.at(fs::path(*open).filename().string());
            EXPECT_EQ(Counts(), expected) << "after opening " << *open << " at step " << step;
        }
    }

    void ClickButton() {
        const TLayer* b = buttons[std::size_t(Roll(int(buttons.size())))];
        // The window's own close and drag areas are not a child's game here.
        // A fruit switch composes and sharpens the whole background and
        // printing the whole picture: rarer clicks, so the run stays short.
        if (b->Id == cmClose || b->Id == cmDragWindow || (b->Id == cmPrint && Chance(75)) ||
            (b->Id <= 10 && Chance(80))) {
            return;
        }
        desk->Dialogs.PrintAnswer = Chance(70);
        if (b->Id == cmSave) {
            AnswerSave();
        } else if (b->Id == cmOpen) {
            AnswerOpen();
        }
        const int saveAsked = desk->Dialogs.SaveAsked, openAsked = desk->Dialogs.OpenAsked;
        Click(Centre(*b));
        NoteFiles(saveAsked, openAsked);
    }

    void PressKey() {
        static constexpr std::int32_t kKeys[] = {'Z', 'Z', 'Z', 'Y',  'Y', 'Y',      'Z', 'Y',
                                                 'N', 'S', 'O', vkF1, 'A', vkEscape, 'P'};
        // The last key, print, only now and then.
        const std::int32_t key = kKeys[Roll(int(std::size(kKeys)) - (Chance(80) ? 1 : 0))];
        if (key == 'S') {
            AnswerSave();
        } else if (key == 'O') {
            AnswerOpen();
        }
        const int saveAsked = desk->Dialogs.SaveAsked, openAsked = desk->Dialogs.OpenAsked;
        form->FormKeyDown(key, KeyShift{Chance(5), Chance(95), false});
        NoteFiles(saveAsked, openAsked);
    }

    void UndoRedoStorm() {
        const int count = 1 + Roll(15);
        for (int i = 0; i < count; ++i) {
            const bool undo = Chance(55);
            if (Chance(50)) {
                form->FormKeyDown(undo ? 'Z' : 'Y', KeyShift{false, true, false});
            } else {
                Click(Centre(*(undo ? form->UndoButton() : form->RedoButton())));
            }
            CheckEverything();
        }
    }

    // The fakes record every call; a long run keeps only the current step's.
    void ForgetRecords() {
        desk->Window.Marked.clear();
        desk->Window.Moves.clear();
        desk->Hint.Shown.clear();
        desk->Sound.Played.clear();
        desk->Messages.Messages.clear();
        desk->Desktop.Addresses.clear();
        desk->Desktop.Documents.clear();
    }

    void Step() {
        ForgetRecords();
        const int what = Roll(100);
        if (what < 30) {
            DragFromPalette();
        } else if (what < 50) {
            MoveSticker();
        } else if (what < 62) {
            Hover(Anywhere());
            form->TimerTick();
        } else if (what < 72) {
            ClickButton();
        } else if (what < 80) {
            UndoRedoStorm();
        } else if (what < 86) {
            PressKey();
        } else if (what < 92) {
            // A press and release anywhere, a button with the last answers
            // of the dialogs among the places.
            const int saveAsked = desk->Dialogs.SaveAsked, openAsked = desk->Dialogs.OpenAsked;
            Click(Anywhere());
            NoteFiles(saveAsked, openAsked);
        } else if (what < 96) {
            form->TimerTick();
        } else {
            (void)form->Paint();
        }
        // Only the dialogs' files are read and written, and they are sound.
        for (const auto& shown : desk->Messages.Messages) {
            ADD_FAILURE() << "message \"" << shown.Text << "\" at step " << step;
        }
    }

    std::array<std::int32_t, kFruitCount> Counts() {
        std::array<std::int32_t, kFruitCount> counts{};
        for (std::int32_t f = 1; f <= std::int32_t(kFruitCount); ++f) {
            counts[std::size_t(f - 1)] = form->FruitLayers(f).Count();
        }
        return counts;
    }

    // Both walks of the chain meet the same layers, and as many as are owned.
    static bool ChainIsSound(const TListOfLayers& list) {
        std::int32_t up = 0;
        const TLayer* below = nullptr;
        for (const TLayer* l = list.BottomLayer(); l != nullptr; l = l->Prev(), ++up) {
            if (l->Next() != below || up > list.Count()) {
                return false;
            }
            below = l;
        }
        std::int32_t down = 0;
        for (const TLayer* l = list.TopLayer(); l != nullptr && down <= list.Count();
             l = l->Next()) {
            ++down;
        }
        return below == list.TopLayer() && up == list.Count() && down == list.Count();
    }

    static bool Holds(const TListOfLayers& list, const TLayer* layer) {
        for (const TLayer* l = list.FirstLayer(); l != nullptr; l = TListOfLayers::NextLayer(l)) {
            if (l == layer) {
                return true;
            }
        }
        return false;
    }

    bool Known(const TLayer* layer) {
        if (layer == nullptr) {
            return true;
        }
        for (TListOfLayers* list :
             {&form->PaletteLayers(), &form->ButtonLayers(), &form->BackLayers(),
              &form->FrameLayers(), &form->CurrentFruitLayers()}) {
            if (Holds(*list, layer)) {
                return true;
            }
        }
        return false;
    }

    void CheckEverything() {
        for (TListOfLayers* list : {&form->PaletteLayers(), &form->ButtonLayers(),
                                    &form->BackLayers(), &form->FrameLayers()}) {
            ASSERT_TRUE(ChainIsSound(*list));
        }
        for (std::int32_t f = 1; f <= std::int32_t(kFruitCount); ++f) {
            const TListOfLayers& list = form->FruitLayers(f);
            ASSERT_TRUE(ChainIsSound(list)) << "fruit " << f << " at step " << step;
            const TLayerHistory& h = list.History();
            ASSERT_TRUE(h.UndoCount() >= 0 && h.UndoCount() <= 10) << h.UndoCount();
            ASSERT_TRUE(h.RedoCount() >= 0 && h.RedoCount() <= 9) << h.RedoCount();
            ASSERT_TRUE(h.CurrentSlot() >= 1 && h.CurrentSlot() <= 10) << h.CurrentSlot();
            for (const TLayer* l = list.FirstLayer(); l; l = TListOfLayers::NextLayer(l)) {
                ASSERT_EQ(l->Flags, lfMovable);
                ASSERT_GE(l->Image, form->PaletteBase());
                ASSERT_LT(l->Image, form->PaletteBase() + form->PaletteCount());
            }
        }
        // The buttons tell the truth about the history on show.
        const TListOfLayers& shown = form->CurrentFruitLayers();
        ASSERT_EQ((form->UndoButton()->Flags & lfDisabled) == 0, shown.CanUndo())
            << "step " << step;
        ASSERT_EQ((form->RedoButton()->Flags & lfDisabled) == 0, shown.CanRedo())
            << "step " << step;
        ASSERT_TRUE(Known(form->PressedLayer())) << "step " << step;
        ASSERT_TRUE(Known(form->HoveredLayer())) << "step " << step;
    }

    std::mt19937 random{kSeed};
    fs::path dir;
    std::vector<const TLayer*> templates, buttons;
    std::map<std::string, std::array<std::int32_t, kFruitCount>> saved;
    int step = 0;
};

TEST_F(PlaySoak, TwoHundredThousandEventsLeaveEveryStructureSoundAndMemoryFlat) {
    long halfway = 0;
    for (step = 0; step < kSteps; ++step) {
        if (step == kSteps / 2) {
            halfway = HeapInUse();
        }
        Step();
        CheckEverything();
        if (HasFatalFailure() || HasNonfatalFailure()) {
            FAIL() << "stopped at step " << step;
        }
    }
    const long growth = HeapInUse() - halfway;
    RecordProperty("HeapGrowthOverSecondHalf", std::to_string(growth));
    std::printf("heap in use halfway %ld bytes, growth over the second half %ld bytes; "
                "%d saves, %d opens, %d prints asked\n",
                halfway, growth, desk->Dialogs.SaveAsked, desk->Dialogs.OpenAsked,
                desk->Dialogs.PrintAsked);
    EXPECT_LT(growth, kAllowedGrowth);
}

} // namespace
} // namespace pomarelle::testing

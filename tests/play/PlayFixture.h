/*
 * Gives each test its own form on a fresh set of fakes and turns gestures in client pixels into
 * the form's mouse and timer calls, so that a test acts as a user would and then reads the desk. A
 * test may also stop between a press and its release to look at the held state.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "play/MainForm.h"
#include "support/FakePorts.h"

namespace pomarelle::testing {

// A play window on fake ports, over the program's real pictures and tables.
class PlayFixture : public ::testing::Test {
protected:
    void Start(std::int32_t screenWidth = 1024, std::int32_t screenHeight = 768) {
        // The form goes before the desk whose ports it was built on; this matters when a test
        // calls Start again for another screen size.
        form.reset();
        desk = std::make_unique<FakeDesk>(screenWidth, screenHeight);
        form = std::make_unique<TMainForm>(
            PlayPorts{desk->Window, desk->Screen, desk->Timer, desk->Hint, desk->Sound,
                      desk->Messages, desk->Dialogs, desk->Printer, desk->Store, desk->Desktop,
                      desk->Files, desk->SideWindows});
        form->FormShow();
    }
    void SetUp() override { Start(); }

    // A client point over a visible pixel of the layer, near its centre.
    Point Visible(const TLayer& layer) {
        const TRGBPicter& p = form->Pictures().Item(layer.Image);
        const int cx = p.Width / 2, cy = p.Height / 2;
        for (int r = 0; r < std::max(p.Width, p.Height); ++r) {
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    // Tries the middle first, then growing squares around it. The picture is asked
                    // one past the offset returned: in a 10 by 6 picture the first try asks (6, 4)
                    // and gives offset (5, 3).
                    if (TListOfImages::IsOpaqueAt(p, cx + dx + 1, cy + dy + 1)) {
                        return {layer.Left + cx + dx, layer.Top + cy + dy};
                    }
                }
            }
        }
        ADD_FAILURE() << "layer shows nothing";
        return {layer.Left, layer.Top};
    }
    Point Centre(const TLayer& layer) {
        return {layer.Left + layer.Width / 2, layer.Top + layer.Height / 2};
    }

    TLayer* Button(std::int32_t id) {
        TLayer* l = form->ButtonLayers().LayerWithId(id);
        EXPECT_TRUE(l) << "no button " << id;
        return l;
    }
    TLayer* Template(std::int32_t id) {
        TLayer* l = form->PaletteLayers().LayerWithId(id);
        EXPECT_TRUE(l) << "no template " << id;
        return l;
    }
    // Lets the hover timer tick that many times.
    void Tick(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            form->TimerTick();
        }
    }

    // Pointer gestures in client pixels.
    void Press(Point p) { form->FormMouseDown(p.X, p.Y, true); }
    void MoveHeld(Point p) { form->FormMouseMove(p.X, p.Y, true); }
    void Hover(Point p) {
        // The desk's pointer is in screen pixels, hence the window's position is added. Press,
        // MoveHeld and Release leave it where it was.
        desk->Window.PointerAt = {desk->Window.Position.X + p.X, desk->Window.Position.Y + p.Y};
        form->FormMouseMove(p.X, p.Y, false);
    }
    void Release(Point p) { form->FormMouseUp(p.X, p.Y, false); }
    void Click(Point p) {
        Hover(p);
        Press(p);
        Release(p);
    }
    // Drags a copy of a template so that its top-left corner lands at (left, top).
    TLayer* DragTemplateTo(std::int32_t id, std::int32_t left, std::int32_t top) {
        const TLayer* t = Template(id);
        const Point grip = Visible(*t);
        Press(grip);
        // Moves the grip by as much as the corner must move: template at (10, 20), grip at (25,
        // 30) and target (300, 100) give (315, 110).
        const Point to{grip.X + left - t->Left, grip.Y + top - t->Top};
        MoveHeld(to);
        TLayer* sticker = form->PressedLayer();
        Release(to);
        return sticker;
    }
    std::int32_t Stickers() { return form->CurrentFruitLayers().Count(); }

    // Declared before form, so it is destroyed after it.
    std::unique_ptr<FakeDesk> desk;
    std::unique_ptr<TMainForm> form;
};

} // namespace pomarelle::testing

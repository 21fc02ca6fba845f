/*
 * A seeded generator picks one of several gestures four hundred times and drives the form with it
 * as a player would. After each step, and sometimes in the middle of a drag, the form paints and
 * its buffer is checked pixel by pixel. The check needs three things in step: the buffer, the
 * pixels kept from the last check, and the areas recorded by the desk's window since then. Each
 * successful check renews the kept pixels and empties the record, so the next one judges only what
 * happened in between.
 */
#include <random>
#include <vector>

#include "PlayFixture.h"
#include "play/CommandTable.h"
#include "scene/LayerDrawing.h"

namespace pomarelle::testing {
namespace {

// The play window composes only the areas it marks. Random play must leave
// the back buffer exactly as a composition of the whole frame from scratch
// would, and every pixel that a gesture changes must lie in an area the
// window was asked to repaint, or the screen would keep it stale.
class PaintFixture : public PlayFixture {
protected:
    // The whole frame from scratch: the background, the buttons, the stickers.
    std::vector<std::uint8_t> WholeComposition() {
        // Only the size is taken from the form's buffer; its pixels must not flow into the
        // expected picture.
        const TRGBPicter& shown = form->BackBuffer();
        TRGBPicter frame;
        frame.Width = shown.Width;
        frame.Height = shown.Height;
        frame.Pixels.assign(shown.Pixels.size(), 0);
        // The order matters, since later layers cover earlier ones: stickers lie over buttons, and
        // both over the background.
        DrawPicter(0, 0, form->Background(), dmCopy, frame);
        RenderLayers(frame, form->ButtonLayers());
        RenderLayers(frame, form->CurrentFruitLayers());
        return frame.Pixels;
    }

    bool Marked(std::int32_t x, std::int32_t y) const {
        if (desk->Window.MarkedAll > 0) {
            return true;
        }
        for (const Rect& r : desk->Window.Marked) {
            // Right and bottom are exclusive: a rectangle from 4 to 16 covers columns 4 to 15.
            if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
                return true;
            }
        }
        return false;
    }

    // Paints, then compares the buffer with the whole composition and the
    // pixels that changed since the last check with the marked areas.
    ::testing::AssertionResult PaintedAsAWhole(const char* gesture) {
        // Painting comes first, because the buffer is only brought up to date here.
        const TRGBPicter& buffer = form->Paint();
        const std::vector<std::uint8_t> expected = WholeComposition();
        const std::size_t rowBytes = buffer.RowBytes();
        for (std::int32_t y = 0; y < buffer.Height; ++y) {
            const std::uint8_t* row = buffer.Row(y);
            const std::uint8_t* want = expected.data() + rowBytes * std::size_t(y);
            const std::uint8_t* was = previous.data() + rowBytes * std::size_t(y);
            for (std::int32_t x = 0; x < buffer.Width; ++x) {
                const std::size_t i = std::size_t(x) * 3;
                if (!std::equal(row + i, row + i + 3, want + i)) {
                    return ::testing::AssertionFailure()
                           << gesture << ": pixel " << x << "," << y << " differs from the whole";
                }
                // Only pixels that changed need a mark, so an area marked too generously passes.
                // The comparison comes first and spares the search through the rectangles for
                // unchanged pixels.
                if (!std::equal(row + i, row + i + 3, was + i) && !Marked(x, y)) {
                    return ::testing::AssertionFailure()
                           << gesture << ": pixel " << x << "," << y << " changed unmarked";
                }
            }
        }
        // The snapshot and the marks are renewed together. Marks left standing would excuse a
        // later change that nobody marked.
        previous.assign(buffer.Pixels.begin(), buffer.Pixels.end());
        desk->Window.Marked.clear();
        desk->Window.MarkedAll = 0;
        return ::testing::AssertionSuccess();
    }

    void SetUp() override {
        PlayFixture::SetUp();
        // The first paint gives the baseline; without it the first check would read from an empty
        // vector. The marks made during the start are dropped for the same fresh beginning.
        previous = form->Paint().Pixels;
        desk->Window.Marked.clear();
        desk->Window.MarkedAll = 0;
    }

    std::vector<std::uint8_t> previous;
};

TEST_F(PaintFixture, RandomPlayKeepsTheBufferEqualToAWholeComposition) {
    // The fixed seed repeats the same gestures on each run, so the step number in a failure
    // message can be played again.
    std::mt19937 rng(2024);
    const auto any = [&rng](std::int32_t from, std::int32_t to) {
        // Both ends are included: any(-60, 60) takes the remainder by 121 and adds it to -60. The
        // upper bound must not be below the lower one, as a span of zero would divide by zero.
        return from + std::int32_t(rng() % std::uint32_t(to - from + 1));
    };
    std::vector<std::int32_t> templates;
    for (const TLayer* t = form->PaletteLayers().FirstLayer(); t;
         t = TListOfLayers::NextLayer(t)) {
        templates.push_back(t->Id);
    }
    const Point size = form->ClientSize();
    // Somewhere on the stage, now and then past its edges (a drop).
    const auto somewhere = [&] { return Point{any(-40, size.X - 200), any(-40, size.Y)}; };
    // Walks a random number of layers up from the first. With no stickers the result is null, and
    // the callers then skip the gesture.
    const auto sticker = [&]() -> TLayer* {
        const std::int32_t count = Stickers();
        TLayer* l = form->CurrentFruitLayers().FirstLayer();
        for (std::int32_t n = count > 0 ? any(0, count - 1) : 0; l && n > 0; --n) {
            l = TListOfLayers::NextLayer(l);
        }
        return l;
    };
    const KeyShift ctrl{false, true, false};

    for (int step = 0; step < 400; ++step) {
        const char* gesture = "";
        // Dragging templates and dragging stickers each take two of the eight values, and the
        // other gestures take one each. A step that finds no sticker still ends with the check.
        switch (rng() % 8) {
        case 0:
        case 1: {
            gesture = "a template dragged out";
            const TLayer* t = Template(templates[rng() % templates.size()]);
            const Point grip = Visible(*t);
            Press(grip);
            for (int m = any(1, 4); m > 0; --m) {
                MoveHeld(somewhere());
            }
            Release(somewhere());
            break;
        }
        case 2:
        case 3:
            if (TLayer* l = sticker()) {
                gesture = "a sticker dragged";
                const Point grip = Visible(*l);
                Press(grip);
                for (int m = any(1, 6); m > 0; --m) {
                    MoveHeld({grip.X + any(-60, 60), grip.Y + any(-60, 60)});
                    if (rng() % 3 == 0) { // a paint in the middle of the drag
                        // This check also renews the snapshot, so the rest of the drag is judged
                        // from the half-way picture.
                        if (auto r = PaintedAsAWhole("mid-drag"); !r) {
                            FAIL() << r.message() << " at step " << step;
                        }
                    }
                }
                // One release in five lands five pixels from the right edge, off the stage, where
                // the sticker is removed. The others let go on the sticker itself, wherever the
                // drag has left it.
                Release(rng() % 5 == 0 ? Point{size.X - 5, grip.Y} : Visible(*l));
            }
            break;
        case 4:
            if (TLayer* l = sticker()) {
                gesture = "a sticker brought to the front";
                Click(Visible(*l));
            }
            break;
        case 5:
            gesture = "a fruit switch";
            Click(Centre(*Button(any(1, kLastFruitId))));
            break;
        case 6:
            gesture = rng() % 2 ? "undo" : "redo";
            // The first letter of the gesture picks the key, so the failure text and the key sent
            // cannot disagree.
            form->FormKeyDown(gesture[0] == 'u' ? 'Z' : 'Y', ctrl);
            break;
        default: {
            gesture = "a hover or a press slid off a button";
            const Point on = Centre(*Button(rng() % 2 ? cmUndo : cmNew));
            Hover(on);
            Tick(any(0, 3));
            if (rng() % 2) {
                // The press is let go 300 pixels to the left and 200 below, off the button, so the
                // command must not run while the button's look changes twice.
                Press(on);
                MoveHeld({on.X - 300, on.Y + 200});
                Release({on.X - 300, on.Y + 200});
            }
            Hover(somewhere());
            break;
        }
        }
        if (auto r = PaintedAsAWhole(gesture); !r) {
            FAIL() << r.message() << " at step " << step;
        }
    }
}

} // namespace
} // namespace pomarelle::testing

// The real play window, its form on fake ports beside the window itself:
// touch and accessibility as Qt delivers and asks for them.

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/PlayAccessible.h"
#include "platform/qt/QtFormWindow.h"
#include "platform/qt/QtSideWindow.h"
#include "play/CommandTable.h"
#include "play/MainForm.h"
#include "side/AboutForm.h"
#include "side/SettingsForm.h"
#include "support/FakePorts.h"

namespace pomarelle {
namespace {

using testing::FakeDesk;

QPointingDevice* TouchScreen() {
    // Static, so the device is registered once. Press, move and release must come from the same
    // device to count as one touch.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// Plays the real form in a real window: the window and its timer are Qt's, while the other ports
// come from the fake desk, where a test can look at hints, sounds and dialogs. Tests reach layers
// by id and act on them through positions in the window.
class PlayWindow {
public:
    PlayWindow() {
        form = std::make_unique<TMainForm>(PlayPorts{
            window, desk.Screen, window.Timer(), desk.Hint, desk.Sound, desk.Messages, desk.Dialogs,
            desk.Printer, desk.Store, desk.Desktop, desk.Files, desk.SideWindows});
        // Hosting comes before show, because showing the window is what delivers FormShow to its
        // form.
        window.Host(*form);
        bridge = std::make_unique<PlayAccessibilityBridge>(window, form->Accessibility());
        form->SetAccessibilityListener(bridge.get());
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // This body runs before the members are destroyed, so the form lets go of the bridge while the
    // bridge still exists.
    ~PlayWindow() { form->SetAccessibilityListener(nullptr); }

    TLayer* Template(std::int32_t id) { return form->PaletteLayers().LayerWithId(id); }
    TLayer* Button(std::int32_t id) { return form->ButtonLayers().LayerWithId(id); }
    // A point over a visible pixel of the layer, near its centre.
    QPoint Visible(const TLayer& layer) {
        // Looks in growing squares around the centre. For a picture of 40 by 30 it tries (20, 15),
        // then the 3 by 3 square around that, then 5 by 5, until it meets an opaque pixel. A layer
        // with holes is thus gripped where a press can hit it. The squares may reach past the
        // picture's edges, so the search relies on IsOpaqueAt answering false there.
        const TRGBPicter& p = form->Pictures().Item(layer.Image);
        for (int r = 0; r < std::max(p.Width, p.Height); ++r) {
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    const int x = p.Width / 2 + dx, y = p.Height / 2 + dy;
                    // IsOpaqueAt counts columns and rows from 1, while x and y here count from 0.
                    if (TListOfImages::IsOpaqueAt(p, x + 1, y + 1)) {
                        return {layer.Left + x, layer.Top + y};
                    }
                }
            }
        }
        // Reached when the search finds no opaque pixel; the corner is then as good as any point.
        return {layer.Left, layer.Top};
    }

    // The order matters: members are destroyed from the last to the first, so the bridge and the
    // form go before the window and the desk they were given.
    FakeDesk desk;
    QtFormWindow window;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<PlayAccessibilityBridge> bridge;
};

// One press, move and release, by mouse or by finger.
struct Stroke {
    QPoint From, To;
};
using Gesture = std::function<Stroke(PlayWindow&)>;

// The pointer first moves to the start with no button held, so the form sees a hover before the
// press, as with a real mouse.
void ByMouse(PlayWindow& w, const Stroke& s) {
    QTest::mouseMove(&w.window, s.From);
    QTest::mousePress(&w.window, Qt::LeftButton, {}, s.From);
    QTest::mouseMove(&w.window, s.To);
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, s.To);
}

// The same point id, 0, ties the three events together as one finger. Each temporary sequence
// sends its event when it is destroyed at the end of its statement.
void ByFinger(PlayWindow& w, const Stroke& s) {
    QTest::touchEvent(&w.window, TouchScreen()).press(0, s.From, &w.window);
    QTest::touchEvent(&w.window, TouchScreen()).move(0, s.To, &w.window);
    QTest::touchEvent(&w.window, TouchScreen()).release(0, s.To, &w.window);
}

// All that a run leaves behind and that must not depend on the input device. The comparison is
// memberwise, so a field added here is compared without further work.
struct Outcome {
    std::int32_t Fruit;
    std::vector<TSnapshot> Stickers;
    std::vector<std::int32_t> UndoCounts;
    QByteArray Saved; // the document the Save button wrote
    bool operator==(const Outcome&) const = default;
};

// Each run gets its own window and folder, so the mouse run leaves nothing for the finger run to
// trip over.
Outcome Play(const std::vector<Gesture>& gestures, void (*by)(PlayWindow&, const Stroke&)) {
    PlayWindow w;
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("fruits.vmq"));
    // The fake dialog gives this answer when the Save button asks, so it has to be in place before
    // the gestures run.
    w.desk.Dialogs.NextSave = SaveChoice{document.toStdString(), SaveKind::Scene};
    // A gesture becomes a stroke only when its turn comes, since earlier strokes add, move and
    // reorder the layers it looks up.
    for (const Gesture& g : gestures) {
        by(w, g(w));
    }
    QFile saved(document);
    // If nothing was saved the open fails and readAll gives an empty array, which the test checks
    // for.
    saved.open(QIODevice::ReadOnly);
    Outcome o{w.form->CurrentFruit(), {}, {}, saved.readAll()};
    // Fruit ids start at 1 and the vectors at 0, so fruit 3 is found at index 2 and the Peach, 5,
    // at index 4.
    for (std::int32_t id = 1; id <= 10; ++id) {
        o.Stickers.push_back(w.form->FruitLayers(id).Snapshot());
        o.UndoCounts.push_back(w.form->FruitLayers(id).History().UndoCount());
    }
    return o;
}

TEST(PlayWindowTouch, AFingerPlaysAndSavesAsTheMouseDoes) {
    const auto part = [](std::int32_t id, QPoint to) -> Gesture {
        return [id, to](PlayWindow& w) {
            const QPoint grip = w.Visible(*w.Template(id));
            const TLayer* t = w.Template(id);
            // Moves the grip by the distance between the template's corner and the target. With
            // the corner at (700, 40), the grip at (712, 49) and the target (300, 250), the stroke
            // ends at (312, 259), so the sticker's own corner lands on the target wherever it was
            // gripped.
            return Stroke{grip, grip + to - QPoint(t->Left, t->Top)};
        };
    };
    const auto nth = [](int n, QPoint by) -> Gesture {
        return [n, by](PlayWindow& w) {
            TLayer* l = w.form->CurrentFruitLayers().FirstLayer();
            // n must be below the number of stickers on the fruit, since the layer reached is
            // dereferenced next. It counts positions in the current order, not particular
            // stickers.
            for (int i = 0; i < n; ++i) {
                l = TListOfLayers::NextLayer(l);
            }
            const QPoint at = w.Visible(*l);
            return Stroke{at, at + by};
        };
    };
    const auto tap = [](std::int32_t id) -> Gesture {
        return [id](PlayWindow& w) {
            const QPoint at = w.Visible(*w.Button(id));
            return Stroke{at, at};
        };
    };
    const std::vector<Gesture> gestures = {
        part(ptEye, {300, 250}),
        part(ptHat, {260, 150}),
        part(ptMouth, {310, 330}),
        nth(0, {0, 0}),   // a tap brings the eye to the front
        nth(1, {15, -6}), // the hat moved
        nth(0, {600, 0}), // the mouth thrown off the stage
        tap(cmUndo),      // and back
        tap(cmUndo),
        tap(cmRedo), // and once more
        tap(5),      // to the Peach
        part(ptNose, {280, 300}),
        tap(cmSave),
    };
    const Outcome mouse = Play(gestures, ByMouse);
    const Outcome finger = Play(gestures, ByFinger);
    EXPECT_EQ(mouse.Fruit, 5);
    // Eye, hat and mouth are all there: the two undos take back the throw and the move before it,
    // and the one redo repeats the move.
    EXPECT_EQ(mouse.Stickers[2].size(), 3u);
    EXPECT_EQ(mouse.Stickers[4].size(), 1u);
    // Two empty results would compare equal below, so the document must have content first.
    EXPECT_FALSE(mouse.Saved.isEmpty());
    EXPECT_TRUE(mouse == finger);
}

TEST(PlayWindowTouch, AFingerPressAnnouncesAtOnceAndATapStillSwitches) {
    PlayWindow w;
    const QPoint part = w.Visible(*w.Template(ptEye));
    // No hover goes before this press, so hint and sound must come from the touch itself.
    QTest::touchEvent(&w.window, TouchScreen()).press(0, part, &w.window);
    EXPECT_TRUE(w.desk.Hint.Visible);
    EXPECT_EQ(w.desk.Hint.Text, "Eye");
    EXPECT_EQ(w.desk.Sound.Played.size(), 1u);
    QTest::touchEvent(&w.window, TouchScreen()).release(0, part, &w.window);
    EXPECT_FALSE(w.desk.Hint.Visible);

    const QPoint peach = w.Visible(*w.Button(5));
    QTest::touchEvent(&w.window, TouchScreen()).press(0, peach, &w.window);
    EXPECT_EQ(w.desk.Hint.Text, "Peach");
    EXPECT_EQ(w.desk.Sound.Played.size(), 2u);
    QTest::touchEvent(&w.window, TouchScreen()).release(0, peach, &w.window);
    // The switch is checked after the release; the press above has so far been seen to announce
    // the button.
    EXPECT_EQ(w.form->CurrentFruit(), 5);
    // The click's quiet: the timer announces nothing more.
    for (int i = 0; i < 20; ++i) {
        w.form->TimerTick();
    }
    EXPECT_EQ(w.desk.Sound.Played.size(), 2u);
}

TEST(PlayWindowTouch, ASecondFingerIsIgnoredWhileOneDrags) {
    PlayWindow w;
    const QPoint grip = w.Visible(*w.Template(ptEye));
    const QPoint newButton = w.Visible(*w.Button(cmNew));
    QTest::touchEvent(&w.window, TouchScreen()).press(0, grip, &w.window);
    // One event carries both fingers: the first drags on while the second presses New.
    QTest::touchEvent(&w.window, TouchScreen())
        .move(0, grip + QPoint(-200, 0), &w.window)
        .press(1, newButton, &w.window);
    // A touch event lists all the fingers that are down, so the first is included as stationary
    // while the second moves.
    QTest::touchEvent(&w.window, TouchScreen())
        .stationary(0)
        .move(1, newButton + QPoint(-150, -300), &w.window);
    QTest::touchEvent(&w.window, TouchScreen()).stationary(0).release(1, newButton, &w.window);
    QTest::touchEvent(&w.window, TouchScreen()).release(0, grip + QPoint(-300, 0), &w.window);
    ASSERT_EQ(w.form->CurrentFruitLayers().Count(), 1);
    const TLayer* sticker = w.form->CurrentFruitLayers().TopLayer();
    // Positions are measured from the grip, so the final offset is -300, not the sum of -200 and
    // -300. Following the second finger would leave the sticker somewhere else.
    EXPECT_EQ(sticker->Left, w.Template(ptEye)->Left - 300);
    // The whole drag is a single undo step, however many moves it took.
    EXPECT_EQ(w.form->CurrentFruitLayers().History().UndoCount(), 1);
}

// Counts what the window delivers, to see that a touch arrives once.
class CountingForm : public IFormEvents {
public:
    void FormShow() override {}
    void FormMouseDown(std::int32_t, std::int32_t, bool) override { ++Downs; }
    // Splits the moves by whether the press is held, so a drag can be told from the pointer merely
    // arriving.
    void FormMouseMove(std::int32_t, std::int32_t, bool held) override {
        ++(held ? Drags : Hovers);
    }
    void FormMouseUp(std::int32_t, std::int32_t, bool) override { ++Ups; }
    bool FormKeyDown(std::int32_t, KeyShift) override { return false; }
    void TimerTick() override {}
    const TRGBPicter& Paint() override { return *Buffer; }
    int Downs = 0, Drags = 0, Hovers = 0, Ups = 0;
    PicterPtr Buffer = NewPicter(8, 8, 0);
};

TEST(PlayWindowTouch, ATouchIsNotHandledAgainAsAMouseEvent) {
    CountingForm form;
    QtFormWindow window;
    window.Host(form);
    window.SetClientSize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::touchEvent(&window, TouchScreen()).press(0, QPoint(10, 10), &window);
    QTest::touchEvent(&window, TouchScreen()).move(0, QPoint(30, 40), &window);
    QTest::touchEvent(&window, TouchScreen()).release(0, QPoint(30, 40), &window);
    // Mouse events that Qt makes out of touches may be waiting in the queue; they are delivered
    // here so that the counts would include them.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Hovers, 1); // the pointer comes to the finger first
    EXPECT_EQ(form.Downs, 1);
    EXPECT_EQ(form.Drags, 1);
    EXPECT_EQ(form.Ups, 1);
}

TEST(PlayWindowKeys, TabAndTheHeldStickersKeysReachTheForm) {
    PlayWindow w;
    QTest::keyClick(&w.window, Qt::Key_Tab); // not taken by Qt's own focus chain
    ASSERT_EQ(w.form->FocusRing().Focused(), w.form->PaletteLayers().FirstLayer());
    QTest::keyClick(&w.window, Qt::Key_Space);
    const TLayer* held = w.form->KeyboardPlay().Held();
    ASSERT_NE(held, nullptr);
    // Taken before the keys move the sticker, as a starting point for the distance checked below.
    const std::int32_t left = held->Left;
    QTest::keyClick(&w.window, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&w.window, Qt::Key_PageUp);
    QTest::keyClick(&w.window, Qt::Key_Return);
    EXPECT_EQ(w.form->KeyboardPlay().Held(), nullptr);
    // Shift with the right arrow moves by 10 pixels; PageUp must not change the horizontal
    // position.
    EXPECT_EQ(w.form->CurrentFruitLayers().TopLayer()->Left, left + 10);
    // Picking up, moving, PageUp and putting down together make one undo step.
    EXPECT_EQ(w.form->CurrentFruitLayers().History().UndoCount(), 1);
}

TEST(PlayWindowAccessibility, EveryControlIsNamedWithItsRoleAndPlace) {
    PlayWindow w;
    // Drags a watch onto the stage, so that the tree has a sticker beside the palette and the
    // buttons.
    QTest::mouseMove(&w.window, w.Visible(*w.Template(ptWatch)));
    QTest::mousePress(&w.window, Qt::LeftButton, {}, w.Visible(*w.Template(ptWatch)));
    QTest::mouseMove(&w.window, QPoint(320, 300));
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(320, 300));

    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&w.window);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->text(QAccessible::Name).isEmpty());
    // The children come in that order: parts at 0 to 35, buttons at 36 to 55, the sticker at 56.
    // The fixed indices below depend on it; New at 46 is the eleventh button.
    ASSERT_EQ(root->childCount(), 57); // 36 parts, 20 buttons, one sticker
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* c = root->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(c->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_EQ(c->parent(), root);
        EXPECT_EQ(root->indexOfChild(c), i);
    }
    QAccessibleInterface* first = root->child(0);
    EXPECT_EQ(first->role(), QAccessible::Button);
    QAccessibleInterface* newButton = root->child(46);
    EXPECT_EQ(newButton->text(QAccessible::Name), "New");
    const TLayer* b = w.Button(cmNew);
    // Accessible rectangles are in screen coordinates, so the layer's place in the window is
    // mapped before comparing. The same holds for the point given to childAt below.
    EXPECT_EQ(newButton->rect(),
              QRect(w.window.mapToGlobal(QPoint(b->Left, b->Top)), QSize(b->Width, b->Height)));
    QAccessibleInterface* sticker = root->child(56);
    EXPECT_EQ(sticker->role(), QAccessible::Graphic);
    EXPECT_EQ(sticker->text(QAccessible::Name), "Watch");
    EXPECT_EQ(root->childAt(sticker->rect().center().x(), sticker->rect().center().y()), sticker);
    // Nothing to redo: the Redo button is there, but disabled.
    bool redoFound = false;
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->text(QAccessible::Name) == "Redo") {
            redoFound = true;
            EXPECT_TRUE(root->child(i)->state().disabled);
        }
    }
    // Without this check the loop would pass unnoticed if no child were called Redo.
    EXPECT_TRUE(redoFound);

    // The focus follows the keyboard's ring.
    EXPECT_EQ(root->focusChild(), nullptr);
    QTest::keyClick(&w.window, Qt::Key_Tab);
    QTest::keyClick(&w.window, Qt::Key_Tab);
    // Two steps forward and one back end on the first control. Qt normally reports Shift+Tab as
    // Backtab; the plain Tab with Shift further down must act the same.
    QTest::keyClick(&w.window, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(root->focusChild(), first);
    EXPECT_TRUE(first->state().focused);
    EXPECT_FALSE(root->child(1)->state().focused);

    // A sticker thrown away takes its child with it.
    QTest::keyClick(&w.window, Qt::Key_Tab, Qt::ShiftModifier);
    // One step back from the first control wraps round to the last child, the sticker.
    ASSERT_EQ(root->focusChild(), sticker);
    QTest::keyClick(&w.window, Qt::Key_Return);
    QTest::keyClick(&w.window, Qt::Key_Delete);
    EXPECT_EQ(root->childCount(), 56);
    // The old interface is asked after its sticker has gone, so it must outlive the layer and
    // report itself invalid.
    EXPECT_FALSE(sticker->isValid());
}

TEST(SideWindowAccessibility, EveryControlOfTheSideWindowsIsNamed) {
    FakeDesk desk;
    TSettings settings;
    QWidget owner;
    for (int which = 0; which < 2; ++which) {
        // Declared before the form, so the form is destroyed while its window still exists.
        QtSideWindow window(&owner);
        std::unique_ptr<TSideForm> form;
        if (which == 0) {
            form = std::make_unique<TfrmSettings>(
                SettingsPorts{window, window.Timer(), desk.Messages, desk.Store}, settings,
                Rect{0, 0, 800, 600});
        } else {
            form = std::make_unique<TfrmAbout>(
                AboutPorts{window, window.Timer(), desk.Messages, desk.Desktop, desk.Files},
                Rect{0, 0, 800, 600});
        }
        window.Host(*form);
        int named = 0;
        for (const TSideControl& control : form->Controls()) {
            // A bevel is mere decoration and needs no name.
            if (control.Kind == TControlKind::Bevel) {
                continue;
            }
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(window.ControlWidget(control.Name));
            ASSERT_NE(a, nullptr);
            const QString name = a->text(QAccessible::Name);
            EXPECT_FALSE(name.isEmpty()) << control.Name;
            // The ampersand marks an access key in a caption and must not be part of the name that
            // is read out.
            EXPECT_FALSE(name.contains('&')) << control.Name;
            ++named;
        }
        // Guards against a form whose controls were all skipped, which would pass the loop without
        // a check.
        EXPECT_GT(named, 1);
    }
}

} // namespace
} // namespace pomarelle

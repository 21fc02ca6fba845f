/*
 * Sends Qt events to a real QtFormWindow and checks what reaches the hosted form and what the
 * window shows. RecordingForm stands in for the form: it logs its callbacks, Paint and the close
 * query aside, and a test sets what it answers about keys, closing and its picture. The fixture
 * hosts the form, shows the window, waits until it is exposed and then clears the log, so that a
 * test sees just the calls it caused.
 */
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include "engine/RGBPicter.h"
#include "platform/qt/QtFormWindow.h"

namespace pomarelle {
namespace {

// Records what the window host delivers, in order.
class RecordingForm : public IFormEvents {
public:
    enum class Kind { Show, Down, Move, Up, Key, Tick };
    // Fields that a kind of call has no use for keep these defaults, so a Tick has position 0, 0
    // and no key.
    struct Call {
        Kind What = Kind::Show;
        std::int32_t X = 0;
        std::int32_t Y = 0;
        bool LeftHeld = false;
        std::int32_t Key = 0;
        KeyShift Shift;
    };

    void FormShow() override { Record(Kind::Show); }
    void FormMouseDown(std::int32_t x, std::int32_t y, bool left) override {
        Record(Kind::Down, x, y, left);
    }
    void FormMouseMove(std::int32_t x, std::int32_t y, bool left) override {
        Record(Kind::Move, x, y, left);
    }
    void FormMouseUp(std::int32_t x, std::int32_t y, bool left) override {
        Record(Kind::Up, x, y, left);
    }
    bool FormKeyDown(std::int32_t key, KeyShift shift) override {
        // Logged before answering, so keys the form refuses are counted as well.
        Record(Kind::Key, 0, 0, false, key, shift);
        return UseKeys;
    }
    void TimerTick() override { Record(Kind::Tick); }
    const TRGBPicter& Paint() override { return *Buffer; }
    bool FormCloseQuery() override { return MayClose; }

    std::vector<Call> Only(Kind kind) const {
        std::vector<Call> result;
        for (const Call& call : Calls) {
            if (call.What == kind) {
                result.push_back(call);
            }
        }
        return result;
    }

    void Record(Kind what, std::int32_t x = 0, std::int32_t y = 0, bool left = false,
                std::int32_t key = 0, KeyShift shift = {}) {
        Call call;
        call.What = what;
        call.X = x;
        call.Y = y;
        call.LeftHeld = left;
        call.Key = key;
        call.Shift = shift;
        Calls.push_back(call);
    }

    std::vector<Call> Calls;
    bool UseKeys = true;
    bool MayClose = true;
    // Paint dereferences this whenever the window asks for a frame, so a test may replace it but
    // must not leave it null.
    PicterPtr Buffer = NewPicter(8, 8, 0);
};

class QtFormWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.Host(form);
        window.SetClientSize(120, 90);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Showing the window has already delivered FormShow; it is dropped so that the tests count
        // from zero.
        form.Calls.clear();
    }

    // Declared before the window, so the form outlives the window that calls it.
    RecordingForm form;
    QtFormWindow window;
};

TEST_F(QtFormWindowTest, ShowsTheFormOnceWhateverTheNumberOfShows) {
    // The fixture's window was shown before its log was cleared, so showing it again must add
    // nothing. The fresh window below is counted from its very first show and must give exactly
    // one.
    window.hide();
    window.show();
    QtFormWindow fresh;
    RecordingForm other;
    fresh.Host(other);
    fresh.show();
    fresh.hide();
    fresh.show();
    EXPECT_TRUE(form.Only(RecordingForm::Kind::Show).empty());
    EXPECT_EQ(other.Only(RecordingForm::Kind::Show).size(), 1u);
}

TEST_F(QtFormWindowTest, DeliversPointerEventsWithClientPositionsAndTheLeftButtonState) {
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(&window, QPoint(30, 40)); // QTest carries the held button
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(31, 41));
    QTest::mousePress(&window, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(5, 6));
    QTest::mouseMove(&window, QPoint(50, 60));

    using K = RecordingForm::Kind;
    // Tuples bring the comparison that Call does not have, so the whole sequence is checked in one
    // go, order included.
    std::vector<std::tuple<K, int, int, bool>> got;
    for (const auto& call : form.Calls) {
        got.emplace_back(call.What, call.X, call.Y, call.LeftHeld);
    }
    // The flag tells whether the left button is down after the event: true for its press and the
    // drag, false for its release and for the whole right click.
    const std::vector<std::tuple<K, int, int, bool>> expected{
        {K::Down, 10, 20, true}, {K::Move, 30, 40, true}, {K::Up, 31, 41, false},
        {K::Down, 5, 6, false},  {K::Up, 5, 6, false},    {K::Move, 50, 60, false}};
    EXPECT_EQ(got, expected);
}

TEST_F(QtFormWindowTest, TheFormMayRefuseToClose) {
    form.MayClose = false; // a locked toy: neither its own close nor the desktop's
    // A refused close returns false and leaves the window on screen; the same call succeeds once
    // the form agrees.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    form.MayClose = true;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtFormWindowTest, HoverMovesArriveWithNoButtonHeld) {
    // Mouse tracking: without it Qt sends no moves unless a button is held.
    EXPECT_TRUE(window.hasMouseTracking());
    QTest::mouseMove(&window, QPoint(70, 15));
    // Also protects the next line, since back must not be called on an empty list.
    ASSERT_EQ(form.Only(RecordingForm::Kind::Move).size(), 1u);
    EXPECT_FALSE(form.Calls.back().LeftHeld);
}

// One key as Qt names it, and the virtual key and modifiers the form must receive for it. The
// flags in the Shift member stand in the order Shift, Ctrl, Alt.
struct KeyCase {
    Qt::Key QtKey;
    Qt::KeyboardModifiers Modifiers;
    std::int32_t VirtualKey;
    KeyShift Shift;
};

class KeyMappingTest : public QtFormWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMappingTest, DeliversTheVirtualKeyAndModifiers) {
    const KeyCase& c = GetParam();
    QTest::keyClick(&window, c.QtKey, c.Modifiers);
    const auto keys = form.Only(RecordingForm::Kind::Key);
    // Exactly one call: neither the release nor a modifier's own key may arrive as a key press.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].Key, c.VirtualKey);
    EXPECT_EQ(keys[0].Shift.Shift, c.Shift.Shift);
    EXPECT_EQ(keys[0].Shift.Ctrl, c.Shift.Ctrl);
    EXPECT_EQ(keys[0].Shift.Alt, c.Shift.Alt);
}

// Letters and digits arrive as their character codes, with letters in upper case. Function keys
// count up from vkF1, so F4 is vkF1 + 3. Enter on the keypad is the same key as Return.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    ::testing::Values(
        KeyCase{Qt::Key_Z, Qt::ControlModifier, 'Z', {false, true, false}},
        KeyCase{Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, 'N', {true, true, false}},
        KeyCase{Qt::Key_S, Qt::AltModifier, 'S', {false, false, true}},
        KeyCase{Qt::Key_F1, Qt::ControlModifier, vkF1, {false, true, false}},
        KeyCase{Qt::Key_F4, Qt::NoModifier, vkF1 + 3, {}},
        KeyCase{Qt::Key_Escape, Qt::NoModifier, vkEscape, {}},
        KeyCase{Qt::Key_Return, Qt::NoModifier, vkReturn, {}},
        KeyCase{Qt::Key_Enter, Qt::KeypadModifier, vkReturn, {}},
        KeyCase{Qt::Key_7, Qt::NoModifier, '7', {}}));

TEST_F(QtFormWindowTest, GivesKeysTheFormDidNotUseBackToQt) {
    form.UseKeys = false;
    // Sent directly rather than through QTest, so that the event can be asked afterwards whether
    // it was accepted.
    QKeyEvent unused(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &unused);
    EXPECT_FALSE(unused.isAccepted());

    form.UseKeys = true;
    QKeyEvent used(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &used);
    EXPECT_TRUE(used.isAccepted());

    // The form would take any key at this point, so it is the window that has to turn this one
    // down.
    QKeyEvent unknown(QEvent::KeyPress, Qt::Key_VolumeUp, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &unknown);
    EXPECT_FALSE(unknown.isAccepted());
    EXPECT_EQ(form.Only(RecordingForm::Kind::Key).size(), 2u); // the unknown key never arrives
}

TEST_F(QtFormWindowTest, PaintsExactlyTheBuffersPixels) {
    // A width whose rows are not 4-byte aligned (18 * 3 bytes) shows any stride mistake.
    constexpr int kWidth = 18;
    constexpr int kHeight = 7;
    form.Buffer = NewPicter(kWidth, kHeight, 0);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = form.Buffer->Row(y) + x * 3;
            // The factors keep the values within a byte: blue reaches 17 * 13 = 221, green 6 * 31
            // = 186, and red runs from 200 down to 177. No two pixels are alike, so a shifted or
            // swapped one shows.
            pixel[0] = std::uint8_t(x * 13);      // blue
            pixel[1] = std::uint8_t(y * 31);      // green
            pixel[2] = std::uint8_t(200 - x - y); // red
        }
    }
    window.SetClientSize(kWidth, kHeight);
    if (window.PresentsToX11()) {
        GTEST_SKIP() << "on X11 the frames bypass Qt's painting: the X11 tests check them";
    }
    const QImage shown = window.grab().toImage();
    // On a scaled screen the grabbed image would be larger than the window, and the positions
    // below would no longer match.
    ASSERT_EQ(shown.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* pixel = form.Buffer->Row(y) + x * 3;
            // QColor takes red first while the buffer stores blue first, so the indices run
            // backwards.
            ASSERT_EQ(shown.pixelColor(x, y), QColor(pixel[2], pixel[1], pixel[0]))
                << "at " << x << ", " << y;
        }
    }
}

TEST_F(QtFormWindowTest, PlacesAndSizesTheClientArea) {
    window.SetClientSize(848, 713);
    window.MoveTo(Point{88, 27});
    EXPECT_EQ(window.size(), QSize(848, 713));
    EXPECT_EQ(window.ScreenPosition(), (Point{88, 27}));
}

TEST_F(QtFormWindowTest, KeepsOneProgramWidePointerOverrideAtMost) {
    // Qt keeps override cursors on a stack for the whole program. The window must replace its
    // entry instead of adding another, and the test needs an empty stack to see that.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    window.SetPointerShape(PointerShape::PointingHand);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);

    window.SetPointerShape(PointerShape::GrabHand);
    EXPECT_EQ(window.CurrentPointerShape(), PointerShape::GrabHand);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    // The hot spot is the middle of the 32 by 32 picture.
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(16, 16));

    window.SetPointerShape(PointerShape::GrabHand);
    // After three settings, one of them a repeat, a single None must empty the stack; a shape
    // pushed twice would leave an override behind.
    window.SetPointerShape(PointerShape::None);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // With nothing left to restore, a second None must do no harm.
    window.SetPointerShape(PointerShape::None);
    EXPECT_EQ(window.CurrentPointerShape(), PointerShape::None);
}

TEST_F(QtFormWindowTest, WearsTheGrabHandAsItsOwnPointer) {
    // This is the widget's own cursor, which holds without any program-wide override.
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window.cursor().pixmap().size(), QSize(32, 32));
}

TEST_F(QtFormWindowTest, TimerTicksReachTheFormUntilStopped) {
    ITimer& timer = window.Timer();
    timer.Start();
    timer.Start(); // a running timer goes on
    EXPECT_TRUE(timer.Running());
    // The wait ends at the first tick. The five seconds just keep a timer that does not run from
    // hanging the test, and the last check then fails.
    const QDeadlineTimer deadline(5000);
    while (form.Only(RecordingForm::Kind::Tick).empty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    timer.Stop();
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(form.Only(RecordingForm::Kind::Tick).empty());
}

} // namespace
} // namespace pomarelle

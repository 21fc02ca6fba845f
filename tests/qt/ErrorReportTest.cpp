/*
 * Checks the report of errors that escape event handling: first the text shown, then the whole way
 * from a throwing handler through the application to a message port. ThrowingObject gets one user
 * event by a direct send and one from the queue, and both must end as messages.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "platform/qt/ErrorReportingApplication.h"
#include "platform/qt/ErrorText.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

struct FullStopCase {
    const char* Message;
    const char* Shown;
};

class ErrorReportTextTest : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorReportTextTest, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(ErrorReportText(GetParam().Message), GetParam().Shown);
}

// A full stop is 0x2E, so '-' (0x2D) gets none and '/' (0x2F) does. The last byte of the accented
// letter, 0xA9, must be compared as unsigned: as a signed char it would be negative and sort
// before. Empty text stays empty.
INSTANTIATE_TEST_SUITE_P(
    LastCharacters, ErrorReportTextTest,
    ::testing::Values(FullStopCase{"Can't open the file", "Can't open the file."},
                      FullStopCase{"Already ends.", "Already ends."},
                      FullStopCase{"Wow!", "Wow!"},           // '!' sorts before '.'
                      FullStopCase{"index (7)", "index (7)"}, // ')' sorts before '.'
                      FullStopCase{"trailing-", "trailing-"}, // '-' is just before '.'
                      FullStopCase{"folder/", "folder/."},    // '/' is just after '.'
                      FullStopCase{"count 7", "count 7."}, FullStopCase{"", ""},
                      FullStopCase{"caf\xc3\xa9", "caf\xc3\xa9."})); // bytes above 127

// Throws from its event handler, as logic does on a damaged document.
class ThrowingObject : public QObject {
public:
    int Events = 0;
    bool event(QEvent* e) override {
        // Other event types keep their usual handling, so only the test's own events count and
        // throw.
        if (e->type() != QEvent::User) {
            return QObject::event(e);
        }
        ++Events;
        throw std::runtime_error("The document is damaged");
    }
};

TEST(ErrorReportingApplicationTest, ReportsAnEscapingExceptionAndCarriesOn) {
    auto* application = qobject_cast<ErrorReportingApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    testing::FakeMessages messages;
    application->ReportErrorsTo(messages);

    ThrowingObject target;
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&target, &first);
    // The queue takes ownership and deletes the event, so this one is on the heap while the sent
    // one is a local.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents(); // posted events reach notify() from the loop too

    EXPECT_EQ(target.Events, 2);
    ASSERT_EQ(messages.Messages.size(), 2u);
    EXPECT_EQ(messages.Messages[0].Text, "The document is damaged.");
    EXPECT_EQ(messages.Messages[0].Caption, "Pomarelle");
    EXPECT_EQ(messages.Messages[0].Icon, MessageIcon::Error);

    // Static, since the application goes on holding it after this test has returned.
    static QtMessages restore; // later tests must not report into a dead fake
    application->ReportErrorsTo(restore);
}

} // namespace
} // namespace pomarelle

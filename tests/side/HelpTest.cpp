#include <gtest/gtest.h>

#include "side/Help.h"
#include "support/FakePorts.h"
#include "support/FakeTexts.h"

namespace pomarelle::testing {
namespace {

// The contents page is found at exactly one address per place, whether or not
// the program folder comes with a closing slash.
TEST(HelpTest, TheContentsAddressJoinsItsFoldersWithSingleSlashes) {
    struct Case {
        const char* ProgramFolder;
        const char* Existing;
    };
    const Case cases[] = {
        {"/opt/app", "/opt/app/quimbly/contents.htm"},
        {"/opt/app/", "/opt/app/quimbly/contents.htm"},
        {"/opt/app//", "/opt/app/quimbly/contents.htm"},
        {"/opt/app/", "/opt/app/../share/pomarelle/quimbly/contents.htm"},
        {"/", "/quimbly/contents.htm"},
    };
    for (const Case& c : cases) {
        FakeDesktop desktop;
        FakeFileSystem files;
        files.Program = c.ProgramFolder;
        files.Existing = {c.Existing};
        THelp help(desktop, files);
        help.ShowHelp();
        EXPECT_EQ(desktop.Documents, std::vector<std::string>{c.Existing}) << c.ProgramFolder;
    }
}

// A language's page is shown where the document has it, the English one
// where it does not.
TEST(HelpTest, PagesAreShownInTheRunsLanguageWhenTheDocumentHasThem) {
    const FakeTexts german("de");
    FakeFileSystem files;
    files.Program = "/usr/bin";
    files.Existing = {"/usr/bin/../share/pomarelle/quimbly/de/contents.htm",
                      "/usr/bin/../share/pomarelle/quimbly/contents.htm",
                      "/usr/bin/../share/pomarelle/quimbly/parents.htm"};
    EXPECT_EQ(FindHelpPage(files, "contents.htm"),
              "/usr/bin/../share/pomarelle/quimbly/de/contents.htm");
    EXPECT_EQ(FindHelpPage(files, "parents.htm"),
              "/usr/bin/../share/pomarelle/quimbly/parents.htm");
}

} // namespace
} // namespace pomarelle::testing

#include <gtest/gtest.h>

#include "side/Help.h"
#include "support/FakePorts.h"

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

} // namespace
} // namespace pomarelle::testing

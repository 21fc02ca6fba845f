/*
 * Runs the settings command in this process and then reads the result back through LoadSettings,
 * so that writer and reader are tested against each other. XDG_CONFIG_HOME points at a scratch
 * folder during each test, which leads the command and the helpers to the same settings file. The
 * tests cover changing single settings while the rest stay, showing without writing, refusing
 * wrong values, and a file that is damaged or can't be written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "cli/Commands.h"
#include "cli/JsonSettingsFile.h"
#include "side/Settings.h"
#include "support/FakePorts.h"
#include "support/ScratchFolder.h"

namespace pomarelle::testing {
namespace {

// The companion's settings command on a configuration folder of the test's own.
class CliSettings : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so the old value is kept for TearDown. It has
    // to be changed before the first Run, which would otherwise work on the real settings of
    // whoever runs the tests.
    void SetUp() override {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
            saved = old;
        }
        ::setenv("XDG_CONFIG_HOME", scratch.Path().c_str(), 1);
    }
    void TearDown() override {
        // A variable that was not set before is removed again rather than left empty, since the
        // two are different states for a reader.
        if (saved) {
            ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }
    std::filesystem::path File() const { return scratch.Path() / "pomarelle" / "settings.json"; }
    // A missing file reads as an empty string.
    std::string Text() const {
        std::ifstream in(File());
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteText(const std::string& text) {
        // Opening a stream creates the file but not the folders above it.
        std::filesystem::create_directories(File().parent_path());
        std::ofstream(File()) << text;
    }
    struct Result {
        int Status;
        std::string Out, Err;
    };
    static Result Run(std::vector<std::string> args) {
        // The list is passed by value, so the command name can be put in front without touching
        // the caller's arguments.
        args.insert(args.begin(), "settings");
        std::ostringstream out, err;
        const int status = cli::RunCli(args, out, err);
        return {status, out.str(), err.str()};
    }
    // The settings as the toy reads them from the file.
    TSettings AsTheToyReads() {
        cli::JsonSettingsFile store(File().string());
        FakeFileSystem files;
        files.Existing.push_back("/home/child/Pictures/\xc3\xa9t\xc3\xa9/");
        TSettings s;
        LoadSettings(s, store, files);
        return s;
    }

    ScratchFolder scratch{"pomarelle-cli-settings"};
    std::optional<std::string> saved;
};

TEST_F(CliSettings, SetsTheFlagsTheToyReadsAndKeepsEverythingElse) {
    // In a raw string both backslashes reach the JSON text, where they stand for one, so the key
    // read is Software\Varnolt.
    WriteText(R"({"Other\\Key": {"x": [1, 2]},
                  "Software\\Varnolt": {"stnDirectory": "/home/child/Pictures/\u00e9t\u00e9/",
                                        "stnPlaySounds": 0, "stnShowHints": 1}})");
    // One option takes its value as the next argument, the other after an equals sign; both forms
    // have to work in one call.
    const Result r = Run({"--full-screen", "on", "--lock=on"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "full-screen on\nlock on\nlanguage desktop\n");
    const TSettings s = AsTheToyReads();
    EXPECT_TRUE(s.stnFullScreen);
    EXPECT_TRUE(s.stnLock);
    // Not named on the command line, so the 0 from the file has to survive the rewrite.
    EXPECT_FALSE(s.stnPlaySounds);
    EXPECT_EQ(s.stnDirectory, "/home/child/Pictures/\xc3\xa9t\xc3\xa9/");
    EXPECT_NE(Text().find("\"x\": ["), std::string::npos) << "another key stays";
    EXPECT_NE(Text().find("\"stnLock\": 1"), std::string::npos) << "stored as an integer";

    // The second call names just one flag; full-screen stays on because the first call stored it.
    EXPECT_EQ(Run({"--lock", "off"}).Out, "full-screen on\nlock off\nlanguage desktop\n");
    EXPECT_FALSE(AsTheToyReads().stnLock);
    EXPECT_TRUE(AsTheToyReads().stnFullScreen);
}

TEST_F(CliSettings, SetsTheLanguageTheToyReadsOrGivesItBackToTheDesktop) {
    const Result r = Run({"--language", "de_AT.UTF-8", "--lock", "on"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // A full locale name is cut to the language that is offered: de_AT.UTF-8 becomes de. Below,
    // the short pt is widened to pt_BR.
    EXPECT_EQ(r.Out, "full-screen off\nlock on\nlanguage de\n");
    cli::JsonSettingsFile store(File().string());
    EXPECT_EQ(ReadLanguageSetting(store), "de");

    EXPECT_EQ(Run({"--language=pt"}).Out, "full-screen off\nlock on\nlanguage pt_BR\n");
    EXPECT_EQ(Run({"--language", "desktop"}).Out, "full-screen off\nlock on\nlanguage desktop\n");
    // A new store on the same file, so the answer can't come from anything the first one may have
    // kept.
    cli::JsonSettingsFile again(File().string());
    // Giving the choice back to the desktop leaves no language value at all, not an empty one.
    EXPECT_EQ(ReadLanguageSetting(again), std::nullopt);
    EXPECT_TRUE(AsTheToyReads().stnLock) << "the other settings stay";
}

TEST_F(CliSettings, WithoutOptionsItOnlyShowsAndWritesNothing) {
    EXPECT_EQ(Run({}).Out, "full-screen off\nlock off\nlanguage desktop\n");
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(CliSettings, AWrongValueWritesNothing) {
    // In the second case a good option stands before a bad one, and still no file may appear: the
    // whole command line has to be judged before anything is stored.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--lock", "yes"},
                                                 {"--full-screen", "on", "--lock", "ON"},
                                                 {"--full-screen"},
                                                 {"--sound", "on"},
                                                 {"--language", "xx"},
                                                 {"--language", ""},
                                                 {"on"}}) {
        const Result r = Run(args);
        EXPECT_EQ(r.Status, 2) << args.back();
        EXPECT_NE(r.Err.find("pomarelle-cli: "), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(CliSettings, ADamagedFileIsReplacedAsTheToyWouldAndAnUnwritableOneIsReported) {
    WriteText("{ not json");
    EXPECT_EQ(Run({"--lock", "on"}).Status, 0);
    EXPECT_TRUE(AsTheToyReads().stnLock);

    // The file written above has to go first, because a folder can't be made where a plain file
    // stands.
    std::filesystem::remove(File());
    std::filesystem::create_directories(File()); // a folder where the file should be
    const Result r = Run({"--lock", "on"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("can't write the settings file"), std::string::npos) << r.Err << r.Out;
}

} // namespace
} // namespace pomarelle::testing

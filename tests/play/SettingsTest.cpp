/*
 * Checks how settings pass between TSettings and a fake store, where one key holds named values
 * that are numbers or strings. Sounds, hints and folder are read as a chain that a bad value
 * breaks, while the full screen flag, the lock flag and the language are each read on their own.
 * Saving writes the chain's three values and leaves the others as they were stored.
 */
#include <gtest/gtest.h>

#include "side/Settings.h"
#include "support/FakePorts.h"

namespace pomarelle::testing {
namespace {

using Value = FakeSettingsStore::Value;

struct Case {
    const char* What;
    std::map<std::string, Value> Stored;
    // When false, Stored is not put in the store at all, so the key itself is missing.
    bool HasKey;
    bool Sounds, Hints;
    std::string Folder;
};

TEST(LoadSettings, ReadsInOrderAndStopsAtTheFirstFailure) {
    // The order is sounds, hints, folder, and whatever is not reached keeps its default: true,
    // true and /home/child. In "hints missing" the stored 0 turns sounds off, the read stops at
    // hints, and the good folder /pics/ is not taken. A number counts by its lowest byte, so 256
    // is off and 2 is on.
    const Case cases[] = {
        {"no key", {}, false, true, true, "/home/child"},
        {"all good",
         {{"stnPlaySounds", 0}, {"stnShowHints", 1}, {"stnDirectory", std::string("/pics/")}},
         true,
         false,
         true,
         "/pics/"},
        {"hints missing",
         {{"stnPlaySounds", 0}, {"stnDirectory", std::string("/pics/")}},
         true,
         false,
         true,
         "/home/child"},
        {"sounds a string",
         {{"stnPlaySounds", std::string("1")}, {"stnShowHints", 0}},
         true,
         true,
         true,
         "/home/child"},
        {"lowest byte 0",
         {{"stnPlaySounds", 256}, {"stnShowHints", 2}},
         true,
         false,
         true,
         "/home/child"},
        {"folder deleted",
         {{"stnPlaySounds", 1}, {"stnShowHints", 0}, {"stnDirectory", std::string("/gone/")}},
         true,
         true,
         false,
         "/home/child"},
        {"folder missing",
         {{"stnPlaySounds", 1}, {"stnShowHints", 1}},
         true,
         true,
         true,
         "/home/child"},
    };
    for (const Case& c : cases) {
        FakeSettingsStore store;
        FakeFileSystem files;
        // The one folder that exists here, so /gone/ is refused and the default stays.
        files.Existing.push_back("/pics/");
        if (c.HasKey) {
            store.Keys[kSettingsKey] = c.Stored;
        }
        TSettings s;
        // Starts from the opposite, so the check fails if loading leaves the field untouched, even
        // with no key.
        s.stnPlaySounds = !c.Sounds;
        LoadSettings(s, store, files);
        EXPECT_EQ(s.stnPlaySounds, c.Sounds) << c.What;
        EXPECT_EQ(s.stnShowHints, c.Hints) << c.What;
        EXPECT_EQ(s.stnDirectory, c.Folder) << c.What;
        EXPECT_EQ(store.Writes, 0) << c.What;
    }
}

TEST(LoadSettings, ReadsTheParentsFlagsEachOnItsOwn) {
    struct FlagCase {
        const char* What;
        std::map<std::string, Value> Stored;
        bool FullScreen, Lock;
    };
    // Both flags are off unless stored as a number whose lowest byte is not 0. A bad one does not
    // stop the other: the string "1" leaves full screen off, yet the lock is still read as on.
    const FlagCase cases[] = {
        {"neither stored", {{"stnPlaySounds", 1}}, false, false},
        {"both on, the other values missing", {{"stnFullScreen", 1}, {"stnLock", 1}}, true, true},
        {"a string is off, the other still read",
         {{"stnFullScreen", std::string("1")}, {"stnLock", 1}},
         false,
         true},
        {"lowest byte decides", {{"stnFullScreen", 256}, {"stnLock", 2}}, false, true},
    };
    for (const FlagCase& c : cases) {
        FakeSettingsStore store;
        FakeFileSystem files;
        store.Keys[kSettingsKey] = c.Stored;
        TSettings s;
        s.stnFullScreen = !c.FullScreen;
        s.stnLock = !c.Lock;
        LoadSettings(s, store, files);
        EXPECT_EQ(s.stnFullScreen, c.FullScreen) << c.What;
        EXPECT_EQ(s.stnLock, c.Lock) << c.What;
        EXPECT_TRUE(s.stnPlaySounds) << c.What;
    }
}

TEST(SaveSettings, LeavesTheParentsFlagsAsStored) {
    FakeSettingsStore store;
    store.Keys[kSettingsKey] = {{"stnLock", 1}};
    TSettings s{false, true, "/pics/"};
    s.stnLock = false; // as a toy started without the stored lock would hold it
    SaveSettings(s, store);
    // The 1 in the store outlives the false in the struct, and a flag that was not stored before
    // is not added.
    EXPECT_EQ(std::get<std::int32_t>(store.Keys[kSettingsKey]["stnLock"]), 1);
    EXPECT_FALSE(store.Keys[kSettingsKey].contains("stnFullScreen"));
}

TEST(SaveSettings, CreatesTheKeyAndWritesTypedValues) {
    FakeSettingsStore store;
    TSettings s{false, true, "/pics/"};
    SaveSettings(s, store);
    // A reference, so the checks after the failed saves see what the store holds by then.
    auto& key = store.Keys[kSettingsKey];
    EXPECT_EQ(std::get<std::string>(key["stnDirectory"]), "/pics/");
    EXPECT_EQ(std::get<std::int32_t>(key["stnPlaySounds"]), 0);
    EXPECT_EQ(std::get<std::int32_t>(key["stnShowHints"]), 1);
    store.FailOpen = true;
    SaveSettings(s, store); // silently abandoned
    store.FailOpen = false;
    store.FailWrites = true;
    // Uses another folder than before, so a write that got through would show.
    SaveSettings(TSettings{true, true, "/x/"}, store);
    EXPECT_EQ(std::get<std::string>(key["stnDirectory"]), "/pics/");
}

// The language is read on its own: a failure among the three flags and the
// folder does not hide it, and only a non-empty string counts.
TEST(LanguageSetting, IsANonEmptyStringUnderTheSettingsKey) {
    struct Case {
        const char* What;
        std::map<std::string, Value> Stored;
        std::optional<std::string> Expected;
    };
    const Case cases[] = {
        {"set", {{"Language", std::string("pt_BR")}}, "pt_BR"},
        {"after a value that fails",
         {{"stnPlaySounds", std::string("x")}, {"Language", std::string("de")}},
         "de"},
        {"missing", {{"stnPlaySounds", 1}}, std::nullopt},
        {"empty", {{"Language", std::string()}}, std::nullopt},
        {"a number", {{"Language", 7}}, std::nullopt},
    };
    for (const Case& c : cases) {
        FakeSettingsStore store;
        // The key exists in each row, so an absent result comes from the value itself; a store
        // without the key is tried after the loop.
        store.Keys[kSettingsKey] = c.Stored;
        EXPECT_EQ(ReadLanguageSetting(store), c.Expected) << c.What;
    }
    FakeSettingsStore empty;
    EXPECT_EQ(ReadLanguageSetting(empty), std::nullopt) << "no key";
}

TEST(LanguageSetting, SavingTheSettingsKeepsIt) {
    FakeSettingsStore store;
    store.Keys[kSettingsKey] = {{"Language", std::string("nl")}};
    SaveSettings(TSettings{}, store);
    EXPECT_EQ(ReadLanguageSetting(store), "nl");
}

} // namespace
} // namespace pomarelle::testing

/*
 * Checks a settings store that keeps keys as objects in one JSON file, with strings and integers
 * as their values. The fixture points XDG_CONFIG_HOME at a temporary folder before it asks for the
 * default file name, so the tests work on a file of their own. WriteRaw puts bytes on disk without
 * going through the store, and Stored reads the file with Qt's JSON parser, so what the store
 * reads and writes is checked from outside as well. A key is opened for reading or for writing,
 * and a null pointer means that it could not be opened.
 */
#include <limits>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/qt/JsonSettingsStore.h"

namespace pomarelle {
namespace {

// The string holds one backslash and is a single member name at the top of the file, not a path
// through nested objects. The raw JSON below doubles the backslash because JSON escapes it too.
constexpr const char* kKey = "Software\\Varnolt";

class JsonSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        saved = qgetenv("XDG_CONFIG_HOME");
        // This has to come before DefaultFileName, whose result lies under the folder named by the
        // variable.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        fileName = JsonSettingsStore::DefaultFileName();
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

    // The folder is made first because QFile::open does not create missing folders. The local
    // QFile closes on return, so the bytes are on disk before a store looks for them.
    void WriteRaw(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Text that does not parse gives an empty object here, so a damaged file shows up as missing
    // keys in the caller's checks.
    QJsonObject Stored() {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // gtest builds a new fixture for each test, so each one starts with an empty folder, removed
    // again with this member.
    QTemporaryDir config;
    QByteArray saved;
    QString fileName;
};

TEST_F(JsonSettingsStoreTest, LivesInTheUsersConfigurationFolder) {
    EXPECT_EQ(fileName, config.path() + "/pomarelle/settings.json");
}

TEST_F(JsonSettingsStoreTest, AMissingFileHasNoKeysAndReadingCreatesNothing) {
    JsonSettingsStore store(fileName);
    EXPECT_EQ(store.OpenForReading(kKey), nullptr);
    EXPECT_FALSE(QFile::exists(fileName));
}

TEST_F(JsonSettingsStoreTest, ValuesKeepTheirTypes) {
    JsonSettingsStore store(fileName);
    {
        auto key = store.OpenForWriting(kKey);
        ASSERT_NE(key, nullptr);
        EXPECT_TRUE(key->WriteString("stnDirectory", "/home/kid/pictures/"));
        EXPECT_TRUE(key->WriteInteger("stnPlaySounds", 256));
        // The two ends of the 32-bit range, -2147483648 and 2147483647, must still count as
        // integers.
        EXPECT_TRUE(key->WriteInteger("low", std::numeric_limits<std::int32_t>::min()));
        EXPECT_TRUE(key->WriteInteger("high", std::numeric_limits<std::int32_t>::max()));
        EXPECT_TRUE(key->WriteString("digits", "1"));
        EXPECT_TRUE(key->Close());
    }
    // A second store object reads the file, so nothing held by the first can answer. It is a
    // temporary that dies at the end of this line, so the key has to work on without its store.
    auto key = JsonSettingsStore(fileName).OpenForReading(kKey);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ReadString("stnDirectory"), "/home/kid/pictures/");
    EXPECT_EQ(key->ReadInteger("stnPlaySounds"), 256);
    EXPECT_EQ(key->ReadInteger("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(key->ReadInteger("high"), std::numeric_limits<std::int32_t>::max());
    // A value of the other type is a failed read, not a conversion.
    EXPECT_EQ(key->ReadInteger("digits"), std::nullopt);
    EXPECT_EQ(key->ReadString("stnPlaySounds"), std::nullopt);
    // A value that was not written reads the same way as one of the wrong type.
    EXPECT_EQ(key->ReadInteger("stnShowHints"), std::nullopt);

    const QJsonObject values = Stored().value(kKey).toObject();
    EXPECT_TRUE(values.value("stnDirectory").isString());
    // JSON has one number type, and isDouble is Qt's test for it, also for whole numbers such as
    // 256.
    EXPECT_TRUE(values.value("stnPlaySounds").isDouble());
}

TEST_F(JsonSettingsStoreTest, NumbersThatAreNotThirtyTwoBitIntegersReadAsFailures) {
    // 4294967296 is 2 to the power of 32, so cutting it to 32 bits would give 0; 1.5 would lose
    // its half; true is not a number.
    WriteRaw(R"({"Software\\Varnolt": {"big": 4294967296, "half": 1.5, "flag": true}})");
    auto key = JsonSettingsStore(fileName).OpenForReading(kKey);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ReadInteger("big"), std::nullopt);
    EXPECT_EQ(key->ReadInteger("half"), std::nullopt);
    EXPECT_EQ(key->ReadInteger("flag"), std::nullopt);
}

TEST_F(JsonSettingsStoreTest, AKeyOpenedForReadingRefusesWrites) {
    JsonSettingsStore store(fileName);
    ASSERT_TRUE(store.OpenForWriting(kKey)->WriteInteger("stnShowHints", 1));
    auto key = store.OpenForReading(kKey);
    ASSERT_NE(key, nullptr);
    EXPECT_FALSE(key->WriteInteger("stnShowHints", 0));
    // The value is read through a fresh key, so a refused write that had still reached the file
    // would show as 0.
    EXPECT_EQ(store.OpenForReading(kKey)->ReadInteger("stnShowHints"), 1);
}

TEST_F(JsonSettingsStoreTest, OpeningForWritingCreatesTheKeyAndKeepsOtherKeys) {
    WriteRaw(R"({"Other": {"kept": "yes"}})");
    JsonSettingsStore store(fileName);
    EXPECT_EQ(store.OpenForReading(kKey), nullptr);
    // Opening is enough to create the key: it was missing one line above and is found one line
    // below, with no value written.
    ASSERT_NE(store.OpenForWriting(kKey), nullptr);
    EXPECT_NE(store.OpenForReading(kKey), nullptr);
    EXPECT_EQ(store.OpenForReading("Other")->ReadString("kept"), "yes");
}

class DamagedSettingsTest : public JsonSettingsStoreTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedSettingsTest, ReadsAsMissingAndTheNextWriteReplacesItWhole) {
    WriteRaw(GetParam());
    JsonSettingsStore store(fileName);
    // A null key rather than an error, also when the text is valid JSON of the wrong shape, such
    // as an array at the top.
    EXPECT_EQ(store.OpenForReading(kKey), nullptr);

    auto key = store.OpenForWriting(kKey);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->WriteInteger("stnPlaySounds", 0));
    // The key is still open and Close has not been called, so the write must have reached the file
    // by itself.
    const QJsonObject all = Stored();
    // One key exactly: nothing of the damaged content is merged into the new file.
    EXPECT_EQ(all.keys(), QStringList{kKey});
    EXPECT_EQ(store.OpenForReading(kKey)->ReadInteger("stnPlaySounds"), 0);
}

// The third text stops before its closing braces, like a file cut short. The last two parse as
// JSON but have the wrong shape: an array at the top, and a string where the key's object belongs.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedSettingsTest,
                         ::testing::Values("", "\x00\xff garbage",
                                           R"({"Software\\Varnolt": {"stnPlaySounds": 1)",
                                           R"([1, 2, 3])",
                                           R"({"Software\\Varnolt": "not an object"})"));

TEST_F(JsonSettingsStoreTest, WritesLeaveNoTemporaryFilesBehind) {
    JsonSettingsStore store(fileName);
    auto key = store.OpenForWriting(kKey);
    ASSERT_NE(key, nullptr);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(key->WriteInteger("stnShowHints", i));
    }
    const QDir folder = QFileInfo(fileName).absoluteDir();
    // Hidden entries are listed too, since a temporary file whose name starts with a dot would
    // otherwise be missed.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"settings.json"});
}

TEST_F(JsonSettingsStoreTest, AFolderThatCannotBeMadeFailsTheWriteAndKeepsTheOldFile) {
    // A file where the store's folder should be: no permissions needed to show it.
    QFile blocker(config.filePath("pomarelle"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("in the way");
    blocker.close();
    // The failure already shows on opening, as a null key, so the caller gets nothing to write to.
    EXPECT_EQ(JsonSettingsStore(fileName).OpenForWriting(kKey), nullptr);
    EXPECT_TRUE(QFileInfo(config.filePath("pomarelle")).isFile());
}

} // namespace
} // namespace pomarelle

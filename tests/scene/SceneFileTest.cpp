/*
 * Tests saving and loading scenes through real files in a temporary folder. SaveScene and
 * LoadScene report most failures as one message box, which the fixture reads back from its fake
 * messages, while bytes that zlib rejects raise a ZlibError instead. Tests of failed loads note
 * the top layers first and then check that no fruit list changed. The disk-full test needs a small
 * mounted disk and is skipped without one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SceneTestSupport.h"
#include "engine/Drawing.h"
#include "engine/Zlib.h"
#include "scene/SceneFile.h"
#include "support/TmpfsMount.h"

namespace pomarelle {
namespace {

namespace fs = std::filesystem;
using testing::FruitShelf;
using testing::PictureShelf;

// The palette is pictures 2 to 7 of the shelf's eight, stored as 0 to 5.
constexpr std::int32_t kPaletteBase = 2;
constexpr std::int32_t kPaletteCount = 6;

// A file that cannot be opened reads as an empty string, so compare with known contents to notice
// it.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the next call reads them.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class SceneFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("pomarelle-scene-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // Every fruit has a sticker and one step of history to lose.
        for (std::size_t f = 0; f < kFruitCount; ++f) {
            fruits[f].BeginChange();
            fruits[f].AddLayer(std::int32_t(f), 5, kPaletteBase + 1, dmKeyed, lfMovable);
            fruits[f].EndChange(true);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    // Nothing about any fruit changed since SetUp.
    void ExpectFruitsAsTheyWere(const std::vector<TLayer*>& tops) {
        for (std::size_t f = 0; f < kFruitCount; ++f) {
            EXPECT_EQ(fruits[f].TopLayer(), tops[f]) << f;
            EXPECT_EQ(fruits[f].Count(), 1) << f;
            EXPECT_TRUE(fruits[f].CanUndo()) << f;
        }
    }
    std::vector<TLayer*> Tops() {
        std::vector<TLayer*> tops;
        for (std::size_t f = 0; f < kFruitCount; ++f) {
            tops.push_back(fruits[f].TopLayer());
        }
        return tops;
    }
    void ExpectOneError(const std::string& text) {
        // Exactly one message is allowed, so a test that provokes several errors must clear the
        // list in between. The assertion also returns before Messages[0] is read from an empty
        // list.
        ASSERT_EQ(shelf.messages.Messages.size(), 1u);
        EXPECT_EQ(shelf.messages.Messages[0].Text, text);
        EXPECT_EQ(shelf.messages.Messages[0].Caption, "Error");
        EXPECT_EQ(shelf.messages.Messages[0].Icon, MessageIcon::Error);
    }
    void Load(const fs::path& path) {
        LoadScene(fruits.lists, path, kPaletteBase, kPaletteCount, shelf.messages);
    }

    fs::path dir;
    PictureShelf shelf;
    // Must stay below shelf: the lists are built over its pictures and have to be destroyed before
    // them.
    FruitShelf fruits{shelf.pictures};
};

TEST_F(SceneFileTest, SaveThenLoadBringsBackEveryFruitWithoutHistory) {
    fruits[3].AddLayer(70, 80, kPaletteBase + 5, dmKeyed, lfMovable);
    // Raises the older sticker (picture 3) above the newer one (picture 7), so the saved order
    // differs from the order of creation.
    fruits[3].BringToFront(fruits[3].BottomLayer());
    const fs::path file = dir / "scene.vmq";
    SaveScene(fruits.lists, file, kPaletteBase, shelf.messages);
    EXPECT_TRUE(shelf.messages.Messages.empty());

    // A separate shelf and set of lists, so whatever appears in them can only have come from the
    // file.
    PictureShelf other;
    FruitShelf read(other.pictures);
    LoadScene(read.lists, file, kPaletteBase, kPaletteCount, other.messages);
    EXPECT_TRUE(other.messages.Messages.empty());
    for (std::size_t f = 0; f < kFruitCount; ++f) {
        const TSnapshot want = fruits[f].Snapshot();
        const TSnapshot got = read[f].Snapshot();
        ASSERT_EQ(got.size(), want.size()) << f;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].Image, want[i].Image);
            EXPECT_EQ(got[i].Left, want[i].Left);
            EXPECT_EQ(got[i].Top, want[i].Top);
        }
    }
    EXPECT_EQ(read[3].TopLayer()->Image, kPaletteBase + 1) << "the raised sticker stays on top";
}

TEST_F(SceneFileTest, SavingOverALongerFileLeavesOnlyTheNewDocument) {
    const fs::path file = dir / "scene.vmq";
    // The new document is 600 bytes before compression, far below 100000, so any old tail left
    // behind would show in the comparison.
    WriteAll(file, std::string(100000, 'x'));
    SaveScene(fruits.lists, file, kPaletteBase, shelf.messages);
    const std::string bytes = ReadAll(file);
    const auto stream = EncodeScene(CaptureScene(fruits.lists, kPaletteBase));
    EXPECT_EQ(bytes, std::string(stream.begin(), stream.end()));
}

TEST_F(SceneFileTest, SavingWhereNoFileCanBeMadeSaysSo) {
    SaveScene(fruits.lists, dir / "missing" / "scene.vmq", kPaletteBase, shelf.messages);
    ExpectOneError("Can't create the file");
    // ExpectOneError wants a single message, so the first one has to go before the second attempt.
    shelf.messages.Messages.clear();
    SaveScene(fruits.lists, dir, kPaletteBase, shelf.messages); // a folder in the way
    ExpectOneError("Can't create the file");
}

TEST_F(SceneFileTest, AFullDiskLeavesTheOldDocumentWhole) {
    testing::TmpfsMount disk("64k");
    if (!disk.Mounted()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    const fs::path file = disk.Path() / "scene.vmq";
    const std::string old(3000, 'o');
    WriteAll(file, old);
    // Enough stickers that the document cannot fit in what is left.
    for (int i = 0; i < 2000; ++i) {
        // The multipliers scatter the positions (the second sticker lands at 919, 729) so that
        // compression cannot shrink the 2010 records, about 112 KB, to almost nothing. i % 6 keeps
        // the pictures inside the palette.
        fruits[0].AddLayer(i * 7919 % 1000, i * 104729 % 1000, kPaletteBase + i % 6, dmKeyed,
                           lfMovable);
    }
    // Comes after the old file is written, which itself needs room on the disk.
    disk.FillUp();
    SaveScene(fruits.lists, file, kPaletteBase, shelf.messages);
    ExpectOneError("Can't write to file");
    EXPECT_EQ(ReadAll(file), old);
}

TEST_F(SceneFileTest, MissingEmptyAndNonFilesCannotBeOpened) {
    const auto tops = Tops();
    WriteAll(dir / "empty.vmq", "");
    // An empty file and a folder both exist, yet they get the same message as a missing file.
    for (const fs::path& p : {dir / "missing.vmq", dir / "empty.vmq", dir}) {
        shelf.messages.Messages.clear();
        Load(p);
        ExpectOneError("Can't open the file");
    }
    ExpectFruitsAsTheyWere(tops);
}

TEST_F(SceneFileTest, RandomBytesThrowZlibsErrorAndChangeNothing) {
    const auto tops = Tops();
    WriteAll(dir / "random.vmq", "\x13\x57\x9b\xdf\x24\x68\xac\xe0 not a scene");
    try {
        Load(dir / "random.vmq");
        // Reached only if Load returns normally. Any other exception type leaves the test and
        // fails it too.
        FAIL() << "expected a ZlibError";
    } catch (const ZlibError& e) {
        EXPECT_STREQ(e.what(), "data error");
    }
    EXPECT_TRUE(shelf.messages.Messages.empty());
    ExpectFruitsAsTheyWere(tops);
}

TEST_F(SceneFileTest, ADamagedDocumentIsRefusedWholeAndChangesNothing) {
    const auto tops = Tops();
    // A good first section, then a second one whose count outruns the data.
    std::vector<std::uint8_t> raw = SerializeScene(CaptureScene(fruits.lists, kPaletteBase));
    // Ten sections of 4 + 56 bytes make 600. Cutting 56 removes just the record of fruit 9, so
    // nine good sections come before a count of 1 with nothing behind it. A loader that filled the
    // lists as it read would already have changed nine fruits.
    raw.resize(raw.size() - 56);
    // And one that shows a picture outside the palette.
    TSceneDocument outside;
    // Sets only the picture, to 6, one past the last valid number 5.
    outside.Fruits[5].push_back(TLayerRecord{kPaletteCount});
    const std::vector<std::vector<std::uint8_t>> streams = {
        DeflateWhole(raw, 9),
        EncodeScene(outside),
        DeflateWhole(std::vector<std::uint8_t>(kMaxSceneBytes + 56, 0), 9),
    };
    // The same tops serve for each stream, because a refused load must leave the lists ready for
    // the next one.
    for (const auto& stream : streams) {
        shelf.messages.Messages.clear();
        WriteAll(dir / "bad.vmq", std::string(stream.begin(), stream.end()));
        Load(dir / "bad.vmq");
        ExpectOneError("Can't read the file");
        ExpectFruitsAsTheyWere(tops);
    }
}

} // namespace
} // namespace pomarelle

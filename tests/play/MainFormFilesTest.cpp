/*
 * These tests save, open and print through the form's commands and compare the results with the
 * files on disk and with what the desk object recorded. The desk supplies the dialog answers, so a
 * test sets NextSave, NextOpen or PrintAnswer first and runs the command after that. Written files
 * go into a scratch directory made for the test and are read back as raw bytes. Expected pictures
 * are composed from the form's own state and encoded, so the comparison is byte for byte. The last
 * test needs no form and checks the page arithmetic alone.
 */
#include "PlayFixture.h"
#include "play/CommandTable.h"

#include <filesystem>
#include <fstream>

#include "engine/Drawing.h"
#include "engine/formats/BmpFormat.h"
#include "engine/formats/PngFormat.h"
#include "play/PictureExport.h"
#include "scene/LayerDrawing.h"

namespace pomarelle::testing {
namespace {

namespace fs = std::filesystem;

// The directory name joins the process id and the test name, so tests running at the same time in
// separate processes do not share files.
class FilesFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        dir = fs::temp_directory_path() /
              ("pomarelle-play-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier run with the same name must go first, or an old file
        // could satisfy an existence check.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::uint8_t> Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // The empty braces become the end-of-stream iterator. A file that cannot be opened yields
        // an empty vector rather than an error.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool IsBmp(const fs::path& p) {
        const auto b = Read(p);
        // The size is tested first, so an empty or missing file gives false without indexing past
        // the end.
        return b.size() > 2 && b[0] == 'B' && b[1] == 'M';
    }
    fs::path dir;
};

TEST_F(FilesFixture, TheChosenTypeAloneDecidesWhatIsWritten) {
    DragTemplateTo(ptEye, 300, 300);
    struct Case {
        const char* Name;
        SaveKind Type;
        bool Bmp;
    };
    for (const Case& c :
         {Case{"a.vmq", SaveKind::Picture, true}, Case{"b.bmp", SaveKind::Scene, false},
          Case{"c.bmp", SaveKind::Fruit, true}}) {
        desk->Dialogs.NextSave = SaveChoice{(dir / c.Name).string(), c.Type};
        form->RunCommand(cmSave, nullptr);
        // This has to stop the test, because IsBmp also returns false for a missing file and the
        // scene case would then pass with nothing written.
        ASSERT_TRUE(fs::exists(dir / c.Name)) << c.Name;
        EXPECT_EQ(IsBmp(dir / c.Name), c.Bmp) << c.Name;
    }
    EXPECT_TRUE(desk->Messages.Messages.empty());
    // The folder is remembered with its separator, and all three values written.
    EXPECT_EQ(form->Settings().stnDirectory, dir.string() + "/");
    auto& key = desk->Store.Keys[kSettingsKey];
    // std::get throws when the variant holds another type, so these lines check the stored type as
    // well as the value.
    EXPECT_EQ(std::get<std::string>(key["stnDirectory"]), dir.string() + "/");
    EXPECT_EQ(std::get<std::int32_t>(key["stnPlaySounds"]), 1);
    EXPECT_EQ(std::get<std::int32_t>(key["stnShowHints"]), 1);
}

// The PNG types write the same composed pixels as their BMP twins, whatever
// the typed extension.
TEST_F(FilesFixture, ThePngTypesWriteTheExportsAsPng) {
    DragTemplateTo(ptEye, 300, 300);
    struct Case {
        const char* Name;
        SaveKind Type;
        bool Fruit;
    };
    for (const Case& c : {Case{"whole.png", SaveKind::PicturePng, false},
                          Case{"fruit.bmp", SaveKind::FruitPng, true}}) {
        desk->Dialogs.NextSave = SaveChoice{(dir / c.Name).string(), c.Type};
        form->RunCommand(cmSave, nullptr);
        // Composed after the save from the same untouched stage, so any difference in the bytes
        // comes from the export. The fruit case carries a .bmp name and must still hold PNG data.
        PicterPtr expected =
            c.Fruit ? form->Stage().ComposeFruitAlone() : form->Stage().ComposeWhole();
        ASSERT_TRUE(expected);
        EXPECT_EQ(Read(dir / c.Name), EncodePng(*expected)) << c.Name;
    }
    EXPECT_TRUE(desk->Messages.Messages.empty());
}

TEST_F(FilesFixture, CancellingTheSaveWritesNothing) {
    // An empty optional stands for a cancelled dialog.
    desk->Dialogs.NextSave.reset();
    const std::string folder = form->Settings().stnDirectory;
    form->RunCommand(cmSave, nullptr);
    // The count runs from the start of the test, so starting the form must not write settings
    // either.
    EXPECT_EQ(desk->Store.Writes, 0);
    EXPECT_EQ(form->Settings().stnDirectory, folder);
}

TEST_F(FilesFixture, BothExportsHaveTheStageSizeAndShowWhatTheyShould) {
    desk->Dialogs.NextSave = SaveChoice{(dir / "whole.bmp").string(), SaveKind::Picture};
    form->RunCommand(cmSave, nullptr);
    desk->Dialogs.NextSave = SaveChoice{(dir / "fruit.bmp").string(), SaveKind::Fruit};
    form->RunCommand(cmSave, nullptr);
    for (const char* name : {"whole.bmp", "fruit.bmp"}) {
        const auto b = Read(dir / name);
        // A row is 592 * 3 = 1776 bytes, already a multiple of four, so no padding is added. With
        // 64 bytes ahead of the pixels the file has 64 + 1195248 = 1195312 bytes.
        ASSERT_EQ(b.size(), 64u + 1776u * 673u) << name;
        // The two low bytes of the little-endian width: 80 + 2 * 256 = 592. The height follows at
        // offset 22 as 161 + 2 * 256 = 673.
        EXPECT_EQ(b[18] | b[19] << 8, 592);
        EXPECT_EQ(b[22] | b[23] << 8, 673);
    }
    // The fruit alone stands on white: away from the fruit it is white less
    // the sharpening's ten (the outer two rows keep their pixels).
    const auto fruit = Read(dir / "fruit.bmp");
    // Rows are stored bottom up, so stored row 672 is the top of the picture and 672 - 5 = 667 is
    // the sixth from the top. Offset 3 * 10 is the first byte of column 10, where 255 - 10 = 245
    // is expected.
    const std::uint8_t* sixthRow = fruit.data() + 64 + 1776 * (672 - 5);
    EXPECT_EQ(sixthRow[3 * 10], 245);
    const std::uint8_t* topRow = fruit.data() + 64 + 1776 * 672;
    EXPECT_EQ(topRow[3 * 10], 255);
    // Decoded, the whole export equals the picture composed in memory.
    PicterPtr expected = ComposeWholePicture(form->Pictures().Item(0), form->BackLayers(),
                                             form->CurrentFruitLayers());
    const auto whole = Read(dir / "whole.bmp");
    EXPECT_EQ(std::vector<std::uint8_t>(whole.begin(), whole.end()), EncodeBmp(*expected));
}

// The eye goes on the starting fruit and the hat on fruit 1, so the document holds stickers on two
// fruits and is saved while fruit 1 is shown.
TEST_F(FilesFixture, OpeningADocumentRestoresEveryFruitAndClearsHistories) {
    DragTemplateTo(ptEye, 300, 300);
    Click(Visible(*Button(1)));
    DragTemplateTo(ptHat, 250, 100);
    desk->Dialogs.NextSave = SaveChoice{(dir / "scene.vmq").string(), SaveKind::Scene};
    form->RunCommand(cmSave, nullptr);
    // Both fruits are emptied in turn before opening, so the stickers found afterwards must come
    // from the document.
    form->RunCommand(cmNew, nullptr);
    Click(Visible(*Button(3)));
    form->RunCommand(cmNew, nullptr);
    ASSERT_EQ(Stickers(), 0);

    // Moved away first, so that finding the starting folder again below is an effect of the open
    // command.
    desk->Files.Current = "/somewhere/else";
    desk->Dialogs.NextOpen = (dir / "scene.vmq").string();
    form->RunCommand(cmOpen, nullptr);
    EXPECT_EQ(form->CurrentFruit(), 3);
    EXPECT_EQ(Stickers(), 1);
    EXPECT_EQ(form->FruitLayers(1).Count(), 1);
    EXPECT_EQ(form->FruitLayers(1).TopLayer()->Left, 250);
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo());
    EXPECT_TRUE(form->UndoButton()->Flags & lfDisabled);
    EXPECT_EQ(desk->Files.Current, "/home/child") << "back to the folder at start";
    EXPECT_EQ(form->Settings().stnDirectory, dir.string() + "/");
}

TEST_F(FilesFixture, OpeningAtStartLoadsAsOpenDoesButKeepsTheRememberedFolder) {
    DragTemplateTo(ptEye, 300, 300);
    desk->Dialogs.NextSave = SaveChoice{(dir / "scene.vmq").string(), SaveKind::Scene};
    form->RunCommand(cmSave, nullptr);
    form->RunCommand(cmNew, nullptr);
    ASSERT_EQ(Stickers(), 0);
    // A value that differs from the document's folder, so that replacing it would show.
    form->Settings().stnDirectory = "/kept/";
    // Counted after the save, which writes settings itself.
    const auto writesBefore = desk->Store.Writes;

    form->OpenSceneAtStart((dir / "scene.vmq").string());
    EXPECT_EQ(Stickers(), 1);
    EXPECT_FALSE(form->CurrentFruitLayers().CanUndo());
    EXPECT_TRUE(form->UndoButton()->Flags & lfDisabled);
    EXPECT_TRUE(form->BufferDirty());
    EXPECT_EQ(form->Settings().stnDirectory, "/kept/");
    EXPECT_EQ(desk->Store.Writes, writesBefore) << "nothing written to the settings";
    EXPECT_EQ(desk->Dialogs.OpenAsked, 0);

    // A missing document gives the message Open gives for it.
    form->OpenSceneAtStart((dir / "missing.vmq").string());
    desk->Dialogs.NextOpen = (dir / "missing.vmq").string();
    form->RunCommand(cmOpen, nullptr);
    // Both failed opens must have reported before the two texts can be indexed and compared.
    ASSERT_EQ(desk->Messages.Messages.size(), 2u);
    EXPECT_EQ(desk->Messages.Messages[0].Text, desk->Messages.Messages[1].Text);
    EXPECT_EQ(Stickers(), 1) << "a failed open changes nothing";
}

TEST_F(FilesFixture, PrintingFitsThePictureToThePage) {
    form->RunCommand(cmPrint, nullptr);
    EXPECT_EQ(desk->Printer.Begun, 1);
    EXPECT_EQ(desk->Printer.Ended, 1);
    EXPECT_EQ(desk->Printer.Width, 592);
    EXPECT_EQ(desk->Printer.Right, 4800);
    // The width fills the page at 4800, and the height follows as 4800 * 673 / 592 = 5456.7, cut
    // to 5456.
    EXPECT_EQ(desk->Printer.Bottom, 5456);
    desk->Dialogs.PrintAnswer = false;
    form->RunCommand(cmPrint, nullptr);
    EXPECT_EQ(desk->Printer.Begun, 1) << "a cancelled dialog prints nothing";
}

// The side that reaches the page edge first sets the size, and fractions are dropped. On 1000 x
// 600 the full width would need a height of 1136, so the height rules and the width is 600 * 592 /
// 673 = 527.
TEST(ComputePrintFit, FillsThePageOneWayAndKeepsTheProportions) {
    struct Case {
        std::int32_t W, H, PW, PH, Right, Bottom;
    };
    const Case cases[] = {
        {592, 673, 4800, 6600, 4800, 5456}, {592, 673, 1000, 600, 527, 600},
        {592, 673, 592, 673, 592, 673},     {500, 500, 4800, 6600, 4800, 4800},
        {673, 592, 4800, 6600, 4800, 4222},
    };
    for (const Case& c : cases) {
        const PrintFit fit = ComputePrintFit(c.W, c.H, c.PW, c.PH);
        EXPECT_EQ(fit.Right, c.Right) << c.W << "x" << c.H << " on " << c.PW << "x" << c.PH;
        EXPECT_EQ(fit.Bottom, c.Bottom) << c.W << "x" << c.H << " on " << c.PW << "x" << c.PH;
    }
}

} // namespace
} // namespace pomarelle::testing

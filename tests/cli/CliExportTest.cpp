/*
 * Tests the export command by comparing its files with those the play window writes for the same
 * document, fruit and screen. CliExport runs the comparison for two screen sizes, with the whole
 * picture and with the fruit alone. The other tests cover the choice of PNG or BMP, the defaults,
 * the order of options and the failures. Both sides write into the test's own folder under
 * different names, so neither can read back the other's file.
 */
#include "CliFixture.h"
#include "play/CommandTable.h"

namespace pomarelle::testing {
namespace {

// Screen is the text given to the command, while Width and Height start the play window. They must
// name the same size, or the two exports cannot match.
struct ExportCase {
    const char* Screen;
    std::int32_t Width, Height; // of the screen
    bool FruitOnly;
    Point Picture; // the exported picture's size
};

// GoogleTest finds this through the namespace of its argument and uses it to describe the
// parameter in its messages.
void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.Screen << (c.FruitOnly ? " fruit only" : " whole picture");
}

class CliExport : public CliFixture, public ::testing::WithParamInterface<ExportCase> {
protected:
    // What the play window itself writes on that screen after opening the
    // document and choosing the fruit.
    std::vector<std::uint8_t> FormExport(const std::string& scene, std::int32_t fruit,
                                         const ExportCase& c) {
        // Has to come before the loading, because the layers, palette and buttons used below
        // belong to the window at this size.
        Start(c.Width, c.Height);
        LoadScene(form->AllFruitLayers(), scene, form->PaletteBase(), form->PaletteCount(),
                  desk->Messages);
        form->SwitchFruit(Button(fruit));
        const std::string file = File("form.bmp");
        if (c.FruitOnly) {
            form->ExportFruit(file);
        } else {
            form->ExportPicture(file);
        }
        // Loading and exporting report trouble through the message port, so a failure shows up
        // here and not just as an unexplained difference between pictures.
        EXPECT_TRUE(desk->Messages.Messages.empty());
        return ReadBytes(file);
    }
    CliRun CliExportOf(const std::string& scene, std::int32_t fruit, const ExportCase& c,
                       const std::string& out) {
        std::vector<std::string> args = {"export", scene,      "--fruit", std::to_string(fruit),
                                         out,      "--screen", c.Screen};
        if (c.FruitOnly) {
            args.push_back("--fruit-only");
        }
        return Run(args);
    }
};

TEST_P(CliExport, WritesWhatThePlayWindowWrites) {
    const ExportCase& c = GetParam();
    const std::string scene = MakeScene();
    // These cover one sticker on the Peach, two on the Apple and none on the Lemon, all from one
    // document.
    for (const std::int32_t fruit : {5, 3, 1}) {
        SCOPED_TRACE(fruit);
        const std::string out = File("cli.bmp");
        const CliRun run = CliExportOf(scene, fruit, c, out);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        const std::vector<std::uint8_t> written = ReadBytes(out);
        EXPECT_EQ(BmpSize(written), c.Picture);
        EXPECT_TRUE(written == FormExport(scene, fruit, c));
    }
}

TEST_P(CliExport, ShowsTheDocumentsStickers) {
    // Guards the comparison above: were the document not opened, both sides
    // could agree on a bare fruit.
    const ExportCase& c = GetParam();
    const std::string scene = MakeScene();
    form->RunCommand(cmNew, nullptr); // clears the Peach, the fruit on show
    // MakeScene has already written its own file, which still holds the hat. The two documents
    // therefore differ only in the Peach, and a difference between the exports can come only from
    // its sticker.
    SaveScene(form->AllFruitLayers(), File("bare-peach.vmq"), form->PaletteBase(), desk->Messages);
    ASSERT_EQ(CliExportOf(scene, 5, c, File("with.bmp")).Status, 0);
    ASSERT_EQ(CliExportOf(File("bare-peach.vmq"), 5, c, File("without.bmp")).Status, 0);
    EXPECT_FALSE(ReadBytes(File("with.bmp")) == ReadBytes(File("without.bmp")));
}

// A picture named .png, in any case, is written as PNG; any other name as BMP.
TEST_F(CliFixture, ExportWritesPngForAPngName) {
    const std::string scene = MakeScene();
    // The third name has .png in the middle but ends in .bmp, so it checks that only the last
    // ending decides.
    for (const char* name : {"peach.png", "peach.PNG", "peach.png.bmp"}) {
        const CliRun run = Run({"export", scene, "--fruit", "5", File(name)});
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::uint8_t> written = ReadBytes(File(name));
        // Stops the test before the first bytes are read from a file too short to have them.
        ASSERT_GT(written.size(), 8u) << name;
        const bool png = std::string_view(name).ends_with("png") ||
                         std::string_view(name).ends_with("PNG");
        // Comparing with png checks both directions: a PNG name must give the PNG signature, which
        // starts with byte 137, and any other name must not. The next line does the same for BMP.
        EXPECT_EQ(written[0] == 137 && written[1] == 'P' && written[2] == 'N', png) << name;
        EXPECT_EQ(written[0] == 'B' && written[1] == 'M', !png) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CliExport,
                         ::testing::Values(ExportCase{"1024x768", 1024, 768, false, {592, 673}},
                                           ExportCase{"1024x768", 1024, 768, true, {592, 673}},
                                           ExportCase{"800x600", 800, 600, false, {464, 528}},
                                           ExportCase{"800x600", 800, 600, true, {464, 528}}),
                         [](const auto& info) {
                             // GoogleTest needs unique names of letters, digits and underscores
                             // here. The four cases become FullWhole, FullFruitOnly, SmallWhole
                             // and SmallFruitOnly.
                             return std::string(info.param.Width == 800 ? "Small" : "Full") +
                                    (info.param.FruitOnly ? "FruitOnly" : "Whole");
                         });

using CliExportOptions = CliFixture;

// The two runs also cover --fruit=5 against --fruit 5, and an option placed before the document.
// With no --screen given, 592 x 673 is the size that the 1024x768 cases expect.
TEST_F(CliExportOptions, DefaultScreenIsFullSizeAndFruitOnlyDiffers) {
    const std::string scene = MakeScene();
    ASSERT_EQ(Run({"export", scene, "--fruit=5", File("whole.bmp")}).Status, 0);
    ASSERT_EQ(Run({"export", "--fruit-only", scene, "--fruit", "5", File("fruit.bmp")}).Status, 0);
    const auto whole = ReadBytes(File("whole.bmp"));
    const auto fruit = ReadBytes(File("fruit.bmp"));
    EXPECT_EQ(BmpSize(whole), (Point{592, 673}));
    EXPECT_EQ(BmpSize(fruit), (Point{592, 673}));
    EXPECT_FALSE(whole == fruit);
}

TEST_F(CliExportOptions, FailuresAreReportedAndWriteNothing) {
    const std::string scene = MakeScene();
    std::vector<std::uint8_t> random(300);
    // A fixed formula gives the same bytes on each run, starting 11, 84, 157, so a failure can be
    // repeated.
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = std::uint8_t(i * 73 + 11);
    }
    WriteBytes(File("random.vmq"), random);
    WriteBytes(File("empty.vmq"), {});
    // An empty file is reported here as one that can't be opened, whereas check calls it empty.
    // The last case has a sound document and fails only on writing, because the folder in the
    // output path does not exist.
    struct Case {
        std::string Scene, Out, Says;
    } cases[] = {
        {File("missing.vmq"), File("a.bmp"), "Can't open the file"},
        {File("empty.vmq"), File("a.bmp"), "Can't open the file"},
        {File("random.vmq"), File("a.bmp"), "data error"},
        {scene, File("no/such/folder/a.bmp"), "Can't create the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scene + " -> " + c.Out);
        const CliRun run = Run({"export", c.Scene, "--fruit", "3", c.Out});
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
        // A refused export must not leave even an empty file behind. The first three cases share
        // a.bmp, so a file left by one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(c.Out));
    }
}

} // namespace
} // namespace pomarelle::testing

/*
 * Tests how the info and check commands read documents: real ones saved by the play window, ones
 * built number by number with DocumentBytes, and damaged ones. Each test writes a file, runs a
 * command on it and compares the status, standard output and standard error. Status 0 stands for a
 * document that was accepted and 1 for one that was refused. JsonSyntax judges the JSON output by
 * its form alone, so the tests look for the expected values separately.
 */
#include <cctype>

#include "CliFixture.h"
#include "cli/JsonText.h"
#include "engine/Zlib.h"
#include "play/CommandTable.h"
#include "scene/SceneDocument.h"

namespace pomarelle::testing {
namespace {

// Just enough of a JSON reader to tell well-formed text from the rest.
class JsonSyntax {
public:
    // One value must fill the whole text. The comma operator skips trailing white space before the
    // end is compared, so a final newline passes but a second value after the first does not.
    static bool Valid(const std::string& text) {
        JsonSyntax p{text};
        return p.Value() && (p.Space(), p.at_ == text.size());
    }

private:
    explicit JsonSyntax(const std::string& t) : t_(t) {}
    void Space() {
        while (at_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[at_]))) {
            ++at_;
        }
    }
    // Skips white space, then steps over c only if it is next. On a mismatch at_ stays in front of
    // the other character, so the caller can try something else.
    bool Eat(char c) {
        Space();
        return at_ < t_.size() && t_[at_] == c && (++at_, true);
    }
    bool String() {
        if (!Eat('"')) {
            return false;
        }
        while (at_ < t_.size() && t_[at_] != '"') {
            if (static_cast<unsigned char>(t_[at_]) < 0x20) {
                return false;
            }
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. A backslash at the very end pushes at_ past the size, which the bounds
            // checks in the loop and in Eat turn into a failure.
            at_ += t_[at_] == '\\' ? 2 : 1;
        }
        return Eat('"');
    }
    bool Number() {
        Space();
        const std::size_t start = at_;
        // Adds 1 when there is a minus sign and 0 otherwise.
        at_ += at_ < t_.size() && t_[at_] == '-';
        while (at_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[at_]))) {
            ++at_;
        }
        // The last character read must be a digit, which refuses a lone minus sign. Testing at_ >
        // start first also keeps at_ - 1 from going below zero.
        return at_ > start && std::isdigit(static_cast<unsigned char>(t_[at_ - 1]));
    }
    // Reads the rest of a list whose opening bracket is already eaten. An immediate close is an
    // empty list; after a comma another item is required, so [1,] fails when item() meets the
    // bracket.
    template <typename Item> bool Sequence(char close, Item item) {
        if (Eat(close)) {
            return true;
        }
        do {
            if (!item()) {
                return false;
            }
        } while (Eat(','));
        return Eat(close);
    }
    // Calls itself through Sequence for nested values. In {"a":[1]} the brace leads to String, the
    // colon and Value again, which finds the bracket and reads 1 as a Number. Words such as true
    // and null, and fractions, are not accepted.
    bool Value() {
        Space();
        if (at_ >= t_.size()) {
            return false;
        }
        if (Eat('{')) {
            return Sequence('}', [&] { return String() && Eat(':') && Value(); });
        }
        if (Eat('[')) {
            return Sequence(']', [&] { return Value(); });
        }
        return t_[at_] == '"' ? String() : Number();
    }
    const std::string& t_;
    std::size_t at_ = 0;
};

using CliInfo = CliFixture;

// Compares the whole text, so order, indentation and the singular "1 sticker" all count. The
// MOVING number is the palette number plus one, as in palette 3 and MOVING4.
TEST_F(CliInfo, ListsEveryFruitWithTheStickersSavedBottomFirst) {
    const std::string scene = MakeScene();
    const CliRun run = Run({"info", scene});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "1 Lemon: no stickers\n"
                       "2 Cherry: no stickers\n"
                       "3 Apple: 2 stickers\n"
                       "  1. Eye, palette 3 (MOVING4), at 300,200, mode 2\n"
                       "  2. Mouth, palette 11 (MOVING12), at 320,330, mode 2\n"
                       "4 Pumpkin: no stickers\n"
                       "5 Peach: 1 sticker\n"
                       "  1. Hat, palette 0 (MOVING1), at 280,150, mode 2\n"
                       "6 Pineapple: no stickers\n"
                       "7 Tomato: no stickers\n"
                       "8 Orange: no stickers\n"
                       "9 Watermelon: no stickers\n"
                       "10 Pear: no stickers\n");
}

TEST_F(CliInfo, ShowsPositionsInDesignUnitsAsStored) {
    // Saved at scale 800x600 gives: pixels times the scale, truncated.
    Start(800, 600);
    // The nose is dropped at 200,150 on the small screen but listed at 254,190, so info must not
    // turn the stored position back into screen pixels.
    DragTemplateTo(ptNose, 200, 150);
    SaveScene(form->AllFruitLayers(), File("small.vmq"), form->PaletteBase(), desk->Messages);
    const CliRun run = Run({"info", File("small.vmq")});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("Nose, palette 24 (MOVING25), at 254,190"), std::string::npos)
        << run.Out;
}

TEST_F(CliInfo, JsonIsWellFormedAndCarriesTheStickers) {
    const std::string scene = MakeScene();
    const CliRun run = Run({"info", "--json", scene});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(JsonSyntax::Valid(run.Out)) << run.Out;
    EXPECT_NE(run.Out.find(R"({"id":5,"name":"Peach","stickers":[)"), std::string::npos);
    EXPECT_NE(run.Out.find(R"({"part":"Hat","palette":0,"picture":"MOVING1","x":280,"y":150,)"
                           R"("mode":2})"),
              std::string::npos)
        << run.Out;
    EXPECT_EQ(Run({"info", scene, "--json"}).Out, run.Out) << "the output is stable";
    // Half of the output leaves brackets open. Refusing it shows that JsonSyntax can say no, which
    // gives the check above its worth.
    EXPECT_FALSE(JsonSyntax::Valid(run.Out.substr(0, run.Out.size() / 2)));
}

TEST(CliJsonText, EscapesWhatJsonRequires) {
    const struct {
        std::string In, Out;
    } cases[] = {
        {"Bow tie", "\"Bow tie\""},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"line\nnext\ttab", R"("line\nnext\ttab")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cli::JsonString(c.In), c.Out);
    }
}

// Inflated document bytes: counts and records, little-endian.
class DocumentBytes {
public:
    // Appends the low byte first: 36 becomes 24 00 00 00 in hexadecimal and -1 becomes four bytes
    // of ff. Returning *this lets a document be written as one chain of calls.
    DocumentBytes& Int(std::int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes_.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        }
        return *this;
    }
    // Writes 14 numbers, 56 bytes in all: the picture, 100 twice, then eleven more that are zero
    // except the one at index 5, which is 2.
    DocumentBytes& Record(std::int32_t image) {
        Int(image).Int(100).Int(100);
        for (int i = 3; i < 14; ++i) {
            Int(i == 5 ? 2 : 0);
        }
        return *this;
    }
    // An empty section is just its count of 0, with no records after it.
    DocumentBytes& EmptySections(int n) {
        for (int i = 0; i < n; ++i) {
            Int(0);
        }
        return *this;
    }
    std::vector<std::uint8_t> Compressed() const { return DeflateWhole(bytes_, 9); }

private:
    std::vector<std::uint8_t> bytes_;
};

using CliCheck = CliFixture;

TEST_F(CliCheck, TellsSoundDocumentsFromDamagedOnes) {
    const std::vector<std::uint8_t> good = ReadBytes(MakeScene());
    std::vector<std::uint8_t> random(500);
    for (std::size_t i = 0; i < random.size(); ++i) {
        random[i] = std::uint8_t((i * 2654435761u) >> 13);
    }
    // Each built document differs from a sound one of ten sections in one respect. "count beyond
    // data" promises two records but has only nine counts, 36 bytes, left after the first, less
    // than the 56 a record takes. Pictures 35 and 36 stand on either side of the palette's end,
    // and a negative count passes as an empty section.
    const struct {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        int Status;
        const char* Says; // on stdout for a sound document, on stderr otherwise
    } cases[] = {
        {"good", good, 0, "ok\n"},
        {"no stickers", DocumentBytes().EmptySections(10).Compressed(), 0, "ok\n"},
        {"negative count", DocumentBytes().Int(-1).EmptySections(9).Compressed(), 0, "ok\n"},
        {"last palette picture", DocumentBytes().Int(1).Record(35).EmptySections(9).Compressed(), 0,
         "ok\n"},
        {"empty", {}, 1, "empty"},
        {"random", random, 1, "data error"},
        {"truncated stream",
         {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)},
         1,
         "buffer error"},
        {"nine sections", DocumentBytes().EmptySections(9).Compressed(), 1,
         "before the count of section 10"},
        {"count beyond data", DocumentBytes().Int(2).Record(0).EmptySections(9).Compressed(), 1,
         "section 1 declares 2 records"},
        {"huge count", DocumentBytes().Int(0x7fffffff).EmptySections(9).Compressed(), 1,
         "declares 2147483647 records"},
        {"picture past the palette",
         DocumentBytes().Int(1).Record(36).EmptySections(9).Compressed(), 1, "outside the palette"},
        {"negative picture",
         DocumentBytes().EmptySections(4).Int(1).Record(-1).EmptySections(5).Compressed(), 1,
         "section 5, record 1"},
        {"too large inflated", DeflateWhole(std::vector<std::uint8_t>(kMaxSceneBytes + 1), 9), 1,
         "inflates beyond"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(File("doc.vmq"), c.Bytes);
        const CliRun run = Run({"check", File("doc.vmq")});
        EXPECT_EQ(run.Status, c.Status) << run.Err;
        const std::string& said = c.Status == 0 ? run.Out : run.Err;
        EXPECT_NE(said.find(c.Says), std::string::npos) << said;
        // The other stream must stay empty, so an error never mixes with normal output.
        EXPECT_EQ(c.Status == 0 ? run.Err : run.Out, "");
        // info refuses exactly what check refuses.
        EXPECT_EQ(Run({"info", File("doc.vmq")}).Status, c.Status);
    }
    EXPECT_EQ(Run({"check", File("missing.vmq")}).Status, 1);
    EXPECT_EQ(Run({"check", dir.string()}).Status, 1) << "a folder is no document";
}

TEST_F(CliCheck, DamagedDocumentsNeverCrashAnyCommand) {
    // Every single-byte change and every cut of a real document: each command
    // must answer with a status, never fall over.
    const std::vector<std::uint8_t> good = ReadBytes(MakeScene());
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::vector<std::uint8_t> bad = good;
        // XOR with a value other than zero changes the byte whatever it was, so no round tests the
        // undamaged document.
        bad[i] ^= std::uint8_t(0x5a);
        WriteBytes(File("bad.vmq"), bad);
        const int check = Run({"check", File("bad.vmq")}).Status;
        // Either answer will do, as a changed byte may still leave a readable document; what
        // counts is that info agrees with check.
        EXPECT_TRUE(check == 0 || check == 1);
        EXPECT_EQ(Run({"info", File("bad.vmq")}).Status, check);
        // Cuts are tried at lengths 0, 8, 16 and so on, starting with an empty file. Unlike a
        // changed byte, a cut must be refused every time, even near the end of the stream.
        if (i % 8 == 0) {
            WriteBytes(File("cut.vmq"), {good.begin(), good.begin() + std::ptrdiff_t(i)});
            const int cut = Run({"export", File("cut.vmq"), "--fruit", "3", File("o.bmp")}).Status;
            EXPECT_EQ(cut, 1) << "a document cut at byte " << i;
        }
    }
}

} // namespace
} // namespace pomarelle::testing

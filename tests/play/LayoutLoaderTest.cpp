/*
 * Checks how layout tables become layers, in three stages: the flags and drawing mode that follow
 * from a button id, the built-in tables as readable text, and the reading of small tables written
 * here. The small tables are plain strings that Scrambled turns into the bytes the reader takes.
 * One LayoutTargets object goes through several reads, so the palette base and the undo and redo
 * buttons set on the way stay in it for the checks.
 */
#include <gtest/gtest.h>

#include "engine/Drawing.h"
#include "engine/formats/LayoutFormat.h"
#include "play/CommandTable.h"
#include "play/LayoutLoader.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

TEST(ButtonLookFor, FlagsAndModeFollowTheId) {
    struct Case {
        std::int32_t Id;
        std::uint32_t Flags;
        std::int32_t Mode;
    };
    // The expected flags add up by kind: 8 for the fruit buttons 3 and 10, 8 + 16 = 24 for a
    // command, and 8 + 16 + 32 = 56 for Undo and Redo. Close is the one command here that is keyed
    // like a fruit.
    const Case cases[] = {
        {3, 8, dmKeyed},      {10, 8, dmKeyed},     {cmClose, 24, dmKeyed}, {cmNew, 24, dmCopy},
        {cmUndo, 56, dmCopy}, {cmRedo, 56, dmCopy}, {cmOpen, 24, dmCopy},
    };
    for (const Case& c : cases) {
        const ButtonLook look = ButtonLookFor(c.Id);
        EXPECT_EQ(look.Flags, c.Flags) << c.Id;
        EXPECT_EQ(look.Mode, c.Mode) << c.Id;
    }
}

TEST(LayoutText, TablesUnscrambleToCrLfRecords) {
    for (const char* name : {"zzs", "zzx", "zzq"}) {
        const std::string text = LayoutText(name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_NE(text.find("\r\n"), std::string::npos) << name;
    }
    // With a start position of 0, rfind can match at the very beginning and nowhere else, so this
    // is a test for a prefix.
    EXPECT_EQ(LayoutText("zzs").rfind("0,0,0", 0), 0u);
    EXPECT_TRUE(LayoutText("missing").empty());
}

} // namespace
} // namespace pomarelle

namespace pomarelle {
namespace {

std::vector<std::uint8_t> Scrambled(const std::string& text) {
    std::vector<std::uint8_t> out(text.begin(), text.end());
    for (auto& b : out) {
        // The cast keeps the low eight bits, so a sum above 255 wraps round.
        b = std::uint8_t(b + kLayoutScrambleOffset);
    }
    return out;
}

TEST(ReadLayoutRecords, RecordsEndAtCarriageReturnsAndFillTheirLists) {
    pomarelle::testing::FakeMessages messages;
    TListOfImages pictures(messages);
    for (int i = 0; i < 7; ++i) {
        pictures.AddBlank(20, 10, 0xFFFFFF);
    }
    TListOfLayers back(pictures), buttons(pictures), palette(pictures);
    LayoutTargets t{&back, &buttons, &palette, 0, -1, nullptr, nullptr};

    // The byte after a carriage return is skipped even when it is not a line
    // feed; the last record, without its carriage return, is lost.
    ReadLayoutRecords(Scrambled("0,0,0\r\n5,6,2\rX7,8,3,//x\r\n// note\r\n\r\n9,9,4"), lkBackdrop,
                      t);
    // The comment line and the empty line make no layer, which leaves the first three records.
    ASSERT_EQ(back.Count(), 3);
    const TLayer* l = back.FirstLayer();
    EXPECT_EQ(l->Mode, 1); // the backdrop is drawn opaque
    l = TListOfLayers::NextLayer(l);
    EXPECT_EQ(l->Left, 5);
    EXPECT_EQ(l->Mode, 2);
    l = TListOfLayers::NextLayer(l);
    EXPECT_EQ(l->Left, 7) << "the X after the bare carriage return was skipped";
    EXPECT_EQ(l->Flags, std::uint32_t(lfStatic));

    ReadLayoutRecords(Scrambled("600,30,MOVING1,45\r\n610,90,MOVING2,45\r\n"), lkPalette, t);
    // Seven blank pictures were there first, so the base is 7 and the second record's layer shows
    // picture 8.
    EXPECT_EQ(t.PaletteBase, 7) << "set by the first palette record only";
    ASSERT_EQ(palette.Count(), 2);
    EXPECT_EQ(palette.TopLayer()->Image, 8);
    EXPECT_EQ(palette.TopLayer()->Id, ptHat);
    EXPECT_EQ(palette.TopLayer()->Flags, std::uint32_t(lfTemplate));

    ReadLayoutRecords(
        Scrambled("1,2,SMLBUTTON42,SMLBUTTON43,,17\r\n1,2,SMLBUTTON44,SMLBUTTON45,,18\r\n"),
        lkButtons, t);
    ASSERT_TRUE(t.UndoButton);
    ASSERT_TRUE(t.RedoButton);
    EXPECT_EQ(t.UndoButton->Id, cmUndo);
    EXPECT_TRUE(t.UndoButton->Flags & lfDisabled);
    // The empty field before the id names no picture, and the down picture is then the hot one.
    EXPECT_EQ(t.UndoButton->ImageDown, t.UndoButton->ImageHot);
    EXPECT_TRUE(messages.Messages.empty());
}

TEST(ReadLayoutRecords, ABadNumberIsAnError) {
    pomarelle::testing::FakeMessages messages;
    TListOfImages pictures(messages);
    TListOfLayers back(pictures);
    LayoutTargets t{&back, nullptr, nullptr, 0, -1, nullptr, nullptr};
    EXPECT_THROW(ReadLayoutRecords(Scrambled("x,0,0\r\n"), lkBackdrop, t), LayoutError);
}

} // namespace
} // namespace pomarelle

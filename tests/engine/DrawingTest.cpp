/*
 * Tests the blits and the drawing primitives mostly by comparison: the same picture is drawn once
 * by the engine and once by a slow model that visits single pixels in 64-bit arithmetic, and both
 * targets must end up equal. Random trials cover modes, clipping and boxes, and a table of extreme
 * positions covers the ends of the 32-bit range. Small tests with fixed numbers pin down rounding,
 * the key colour and the panel's look. The primitives draw on a shared target set by
 * SetDrawTarget, so it has to be set before they are called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "PictureSamples.h"
#include "engine/Drawing.h"

namespace pomarelle {
namespace {

// A straightforward per-pixel model of DrawPicter to compare against.
void ReferenceDraw(std::int64_t x0, std::int64_t y0, const TRGBPicter& s, int mode, TRGBPicter& d) {
    for (int sy = 0; sy < s.Height; ++sy) {
        for (int sx = 0; sx < s.Width; ++sx) {
            // The positions are 64-bit, so adding the source offset can't wrap even when the
            // picture starts at the largest 32-bit value.
            const std::int64_t x = x0 + sx, y = y0 + sy;
            if (x < 0 || y < 0 || x >= d.Width || y >= d.Height) {
                continue;
            }
            const std::uint8_t* sp = s.Row(sy) + 3 * sx;
            std::uint8_t* dp = d.Row(y) + 3 * x;
            // The key is compared as three whole bytes, in the order blue, green, red in which a
            // row stores them; one differing byte is enough for the pixel to be drawn.
            if (mode == dmKeyed && sp[0] == s.KeyBlue && sp[1] == s.KeyGreen && sp[2] == s.KeyRed) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                switch (mode) {
                case dmCopy:
                case dmKeyed:
                    dp[k] = sp[k];
                    break;
                case dmAnd:
                    dp[k] &= sp[k];
                    break;
                case dmOr:
                    dp[k] |= sp[k];
                    break;
                case dmBlend:
                    // Each side is halved before the sum, so both lose their lowest bit: 255 and
                    // 255 give 127 + 127 = 254, and 1 and 1 give 0.
                    dp[k] = std::uint8_t(dp[k] / 2 + sp[k] / 2);
                    break;
                case dmXor:
                    dp[k] ^= sp[k];
                    break;
                // An unknown mode leaves the target as it is.
                default:
                    break;
                }
            }
        }
    }
}

TEST(DrawPicter, MatchesAPerPixelModelInEveryModeAndPlace) {
    // A fixed seed makes each run repeat the same trials, so a failure can be reproduced.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 2000; ++trial) {
        const int sw = 1 + int(rng() % 47), sh = 1 + int(rng() % 19);
        auto source = Noise(sw, sh, rng());
        // Give the keyed mode something to skip: runs of the key colour of
        // every length, and pixels that differ from it in one byte only.
        source->KeyBlue = 42;
        source->KeyGreen = 255;
        source->KeyRed = 0;
        for (int y = 0; y < sh; ++y) {
            // x advances in the inner loop, run by run. About half the runs of 1 to 9 pixels are
            // overwritten with the key colour; the others keep their noise.
            for (int x = 0; x < sw;) {
                const int run = 1 + int(rng() % 9);
                const bool key = rng() % 2 == 0;
                for (int k = 0; k < run && x < sw; ++k, ++x) {
                    std::uint8_t* p = source->Row(y) + 3 * x;
                    if (key) {
                        p[0] = 42;
                        p[1] = 255;
                        p[2] = 0;
                        // About one key pixel in 13 has the lowest bit of one byte flipped, for
                        // example 42 to 43 in blue, and so has to be drawn.
                        if (rng() % 13 == 0) {
                            p[rng() % 3] ^= 1;
                        }
                    }
                }
            }
        }
        const int modes[] = {dmCopy, dmKeyed, dmAnd, dmOr, dmBlend, dmXor};
        const int mode = modes[rng() % 6];
        // x runs from -50 to 59 and y from -22 to 27. On the 61 x 27 target this gives pictures
        // wholly inside, cut at an edge, and wholly outside: a source is at most 47 wide, so at x
        // = -50 nothing of it is visible.
        const int x = int(rng() % 110) - 50, y = int(rng() % 50) - 22;
        // Both targets come from the same seed and start out equal, so a difference at the end can
        // come from the drawing alone.
        auto d1 = Noise(61, 27, 99);
        auto d2 = Noise(61, 27, 99);
        DrawPicter(x, y, *source, mode, *d1);
        ReferenceDraw(x, y, *source, mode, *d2);
        ASSERT_TRUE(SamePixels(*d1, *d2)) << "mode " << mode << " at " << x << "," << y;
    }
}

// Drawing inside a box leaves, inside it, what the whole drawing leaves, and
// outside it, what was there: blits in every mode, the whole-row copy, and
// the panel primitives.
TEST(DrawPicterInBox, InsideTheBoxAsTheWholeDrawingOutsideUntouched) {
    std::mt19937 rng(11);
    const auto checkBoxed = [](const TRGBPicter& before, const TRGBPicter& whole,
                               const TRGBPicter& boxed, const PixelBox& box) {
        for (int y = 0; y < before.Height; ++y) {
            for (int x = 0; x < before.Width; ++x) {
                // Left and top belong to the box, right and bottom do not, so a box with equal
                // ends holds no pixel and the whole picture must stay as before.
                const bool inside = x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                const TRGBPicter& expected = inside ? whole : before;
                if (!std::equal(boxed.Row(y) + 3 * x, boxed.Row(y) + 3 * x + 3,
                                expected.Row(y) + 3 * x)) {
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    };
    for (int trial = 0; trial < 1500; ++trial) {
        // Each fifth trial copies a source exactly as wide as the target to 0,0, so that complete
        // rows are moved; the box still has to cut them.
        const bool fullWidth = trial % 5 == 0; // the whole-row copy of a background
        const int sw = fullWidth ? 61 : 1 + int(rng() % 47), sh = 1 + int(rng() % 30);
        auto source = Noise(sw, sh, rng());
        // Taking the key from the first pixel makes sure that the keyed mode finds at least one
        // pixel to skip.
        source->KeyBlue = source->Pixels[0];
        source->KeyGreen = source->Pixels[1];
        source->KeyRed = source->Pixels[2];
        const int modes[] = {dmCopy, dmKeyed, dmAnd, dmOr, dmBlend, dmXor};
        const int mode = fullWidth ? dmCopy : modes[rng() % 6];
        const int x = fullWidth ? 0 : int(rng() % 110) - 50;
        const int y = fullWidth ? 0 : int(rng() % 50) - 22;
        // Boxes reaching past every edge, empty ones and whole-width bands.
        const int left = rng() % 4 == 0 ? -5 : int(rng() % 70) - 5;
        const int top = int(rng() % 36) - 5;
        // With left at -5 and right at 70 the box spans all 61 columns; a random width or height
        // of 0 makes it empty.
        const PixelBox box{left, top, rng() % 4 == 0 ? 70 : left + int(rng() % 40),
                           top + int(rng() % 30)};
        auto before = Noise(61, 27, 99);
        auto whole = Noise(61, 27, 99);
        auto boxed = Noise(61, 27, 99);
        DrawPicter(x, y, *source, mode, *whole);
        DrawPicterInBox(x, y, *source, mode, *boxed, box);
        ASSERT_TRUE(checkBoxed(*before, *whole, *boxed, box))
            << "mode " << mode << " at " << x << "," << y << " box " << box.Left << ","
            << box.Top << "-" << box.Right << "," << box.Bottom;

        // The panel goes on top of the blit in both pictures. Outside the box the boxed one must
        // still equal before, which now proves both drawings stayed inside.
        SetDrawTarget(whole.get());
        DrawPanelFrame(x, y, x + sw, y + sh);
        SetDrawTarget(boxed.get());
        // The clip is set after the target, and the next trial draws its whole panel without
        // clearing it; the test thus relies on a change of target dropping the old clip.
        SetDrawClip(box);
        DrawPanelFrame(x, y, x + sw, y + sh);
        // The three pictures are freed at the end of the trial, so the shared target must not keep
        // pointing at one of them.
        SetDrawTarget(nullptr);
        ASSERT_TRUE(checkBoxed(*before, *whole, *boxed, box)) << "panel at " << x << "," << y;
    }
}

TEST(DrawPicter, ClipsAtEveryEdge) {
    auto source = NewPicter(10, 10, 0xFFFFFF);
    struct Case {
        int x, y;
        int drawn;
        int firstX, firstY, lastX, lastY;
    };
    // The expected count is the visible part of a 10 x 10 source: at 95,98 five columns and two
    // rows fit into the 100 x 100 target, which makes 10 pixels. The positions 100 and -10 are the
    // first ones at which nothing is visible any more.
    const Case cases[] = {
        {-3, -4, 7 * 6, 0, 0, 6, 5}, // source columns 3..9, rows 4..9
        {95, 98, 5 * 2, 95, 98, 99, 99}, {100, 0, 0, 0, 0, 0, 0},
        {0, 100, 0, 0, 0, 0, 0},         {-10, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto d = NewPicter(100, 100, 0);
        DrawPicter(c.x, c.y, *source, dmCopy, *d);
        int drawn = 0;
        for (int y = 1; y <= 100; ++y) {
            for (int x = 1; x <= 100; ++x) {
                // The target starts black and the source is white, so each pixel that is not 0 was
                // drawn. PicterPixel counts from 1, while DrawPicter and the cases count from 0.
                drawn += PicterPixel(*d, x, y) != 0;
            }
        }
        EXPECT_EQ(drawn, c.drawn) << c.x << "," << c.y;
        if (c.drawn > 0) {
            EXPECT_NE(PicterPixel(*d, c.firstX + 1, c.firstY + 1), 0u);
            EXPECT_NE(PicterPixel(*d, c.lastX + 1, c.lastY + 1), 0u);
        }
    }
}

TEST(DrawPicter, SourceRowsAndColumnsLandWhereTheyShould) {
    auto source = Noise(10, 10, 3);
    auto d = NewPicter(100, 100, 0);
    DrawPicter(-3, -4, *source, dmCopy, *d);
    // At -3,-4 the source pixel in column 3, row 4 lands at 0,0; counted from 1 that is 4,5
    // landing at 1,1. The last source pixel, 10,10, lands at 7,6 in the same way.
    EXPECT_EQ(PicterPixel(*d, 1, 1), PicterPixel(*source, 4, 5));
    EXPECT_EQ(PicterPixel(*d, 7, 6), PicterPixel(*source, 10, 10));
}

TEST(DrawPicter, BlendRoundsDownXorUndoesItselfAndOtherModesDrawNothing) {
    auto white = NewPicter(4, 4, 0xFFFFFF);
    auto d = NewPicter(4, 4, 0xFFFFFF);
    DrawPicter(0, 0, *white, dmBlend, *d);
    // 255 / 2 + 255 / 2 is 254, or FE, in each byte; adding before halving would leave FF.
    EXPECT_EQ(PicterPixel(*d, 2, 2), 0xFEFEFEu);
    auto ones = NewPicter(4, 4, 0x010101);
    auto d1 = NewPicter(4, 4, 0x010101);
    DrawPicter(0, 0, *ones, dmBlend, *d1);
    EXPECT_EQ(PicterPixel(*d1, 2, 2), 0u);

    auto noise = Noise(8, 8, 5);
    auto target = Noise(12, 12, 6);
    auto before = Noise(12, 12, 6);
    // Drawing the same picture twice with dmXor flips the same bits back, so the target must
    // return to its start.
    DrawPicter(2, 3, *noise, dmXor, *target);
    DrawPicter(2, 3, *noise, dmXor, *target);
    EXPECT_TRUE(SamePixels(*target, *before));
    auto black = NewPicter(8, 8, 0);
    // Or with zeros and and with ones change no bit, so the target must still equal before.
    DrawPicter(1, 1, *black, dmOr, *target);
    DrawPicter(1, 1, *NewPicter(8, 8, 0xFFFFFF), dmAnd, *target);
    EXPECT_TRUE(SamePixels(*target, *before));

    // A mode is taken as a whole value and not as a set of bits: -1 has all bits set and still
    // draws nothing.
    for (int mode : {0, 3, 4, 8, 256, -1}) {
        DrawPicter(0, 0, *noise, mode, *target);
        EXPECT_TRUE(SamePixels(*target, *before)) << mode;
    }
}

TEST(DrawPicter, KeyedSkipsOnlyTheExactKey) {
    // The packed value 0x2AFF00 is red 42, green 255, blue 0, the same colour as the key set
    // below.
    auto source = NewPicter(3, 1, 0x2AFF00);
    source->KeyRed = 42;
    source->KeyGreen = 255;
    source->KeyBlue = 0;
    // Pixels take three bytes each with blue first, so byte 3 is the blue of the second pixel.
    source->Pixels[3] = 1; // blue off by one: drawn
    auto d = NewPicter(3, 1, 0x777777);
    DrawPicter(0, 0, *source, dmKeyed, *d);
    EXPECT_EQ(PicterPixel(*d, 1, 1), 0x777777u);
    EXPECT_EQ(PicterPixel(*d, 2, 1), 0x2AFF01u);
    EXPECT_EQ(PicterPixel(*d, 3, 1), 0x777777u);
}

TEST(Primitives, PutPixelOutsideChangesNothing) {
    auto p = NewPicter(5, 5, 0);
    SetDrawTarget(p.get());
    SetDrawColor(1, 2, 3);
    // The four points lie one step beyond each side. Without a check on x, the pixel at 5,0 would
    // be written behind its own row.
    for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 5}}) {
        PutPixel(x, y);
    }
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x) {
            EXPECT_EQ(PicterPixel(*p, x, y), 0u);
        }
    }
    // PutPixel counts from 0 and PicterPixel from 1, so the last pixel is 4,4 for one and 5,5 for
    // the other. It also shows that the colour was set and the earlier calls did nothing because
    // of their position.
    PutPixel(4, 4);
    EXPECT_EQ(PicterPixel(*p, 5, 5), 0x010203u);
    SetDrawTarget(nullptr);
}

// The packed colours have red in the high byte: 0x9ADEF3 is 154, 222, 243, the triple that
// ExactPrimitives::Panel passes to Colour.
constexpr PackedColor kOutline = 0x282828, kHighlight = 0x9ADEF3, kShadow = 0x595959,
                      kFill = 0x7AD3EF, kWhite = 0xFFFFFF;

TEST(DrawPanelFrame, DrawsOutlineBevelsAndFill) {
    struct Probe {
        int x, y;
        PackedColor colour;
    };
    // The corners 58,21 and 11,43 are touched by a highlight and a shadow line, and the shadow
    // drawn later wins. 12,22 lies on the second highlight line, which the fill then covers. The
    // last two points are just outside the panel and have to stay white.
    const Probe probes[] = {
        {10, 20, kOutline},   {59, 20, kOutline},   {10, 44, kOutline},   {59, 44, kOutline},
        {11, 21, kHighlight}, {12, 21, kHighlight}, {11, 22, kHighlight}, {58, 21, kShadow},
        {11, 43, kShadow},    {58, 43, kShadow},    {57, 43, kShadow},    {58, 42, kShadow},
        {12, 22, kFill},      {57, 42, kFill},      {9, 20, kWhite},      {60, 45, kWhite},
    };
    // The corners may be given in either order; both calls must draw the same panel.
    for (bool reversed : {false, true}) {
        auto p = NewPicter(80, 60, kWhite);
        SetDrawTarget(p.get());
        if (reversed) {
            DrawPanelFrame(59, 44, 10, 20);
        } else {
            DrawPanelFrame(10, 20, 59, 44);
        }
        for (const Probe& pr : probes) {
            EXPECT_EQ(PicterPixel(*p, pr.x + 1, pr.y + 1), pr.colour)
                << pr.x << "," << pr.y << (reversed ? " reversed" : "");
        }
    }
    SetDrawTarget(nullptr);
}

TEST(DrawPanelFrame, ANarrowPanelKeepsItsInnerLines) {
    auto p = NewPicter(4, 10, kWhite);
    SetDrawTarget(p.get());
    DrawPanelFrame(0, 0, 3, 9);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 4; ++x) {
            // With columns 0 to 3 the fill would run from 2 to 1, so it draws nothing and the
            // inner lines stay visible. The second shadow line, at 3 - 2 = 1, runs over the
            // highlight in column 1 from row 2 on, which leaves just the pixel 1,1 in the
            // highlight colour.
            PackedColor want = kShadow;
            if (x == 0 || x == 3 || y == 0 || y == 9) {
                want = kOutline;
            } else if (x == 1 && y == 1) {
                want = kHighlight;
            }
            EXPECT_EQ(PicterPixel(*p, x + 1, y + 1), want) << x << "," << y;
        }
    }
    SetDrawTarget(nullptr);
}

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// Positions at both ends of the 32-bit range, next to them, and around the
// edges of a 12 x 9 target.
constexpr std::int32_t kLimits[] = {kMinInt, kMinInt + 2, -3, 0, 4, 11, 12, kMaxInt - 1, kMaxInt};

TEST(DrawPicter, PositionsAtTheLimitsDrawWhatExactArithmeticDraws) {
    // The source is five wide, so at the largest 32-bit x its last column would be 2147483651,
    // which no longer fits in 32 bits. Clipping has to cope with that without wrapping round to
    // the visible side.
    auto source = Noise(5, 4, 11);
    source->KeyBlue = source->Pixels[0];
    source->KeyGreen = source->Pixels[1];
    source->KeyRed = source->Pixels[2];
    for (const int mode : {dmCopy, dmKeyed, dmAnd, dmOr, dmBlend, dmXor}) {
        for (const std::int32_t x : kLimits) {
            for (const std::int32_t y : kLimits) {
                auto d1 = Noise(12, 9, 5);
                auto d2 = Noise(12, 9, 5);
                DrawPicter(x, y, *source, mode, *d1);
                ReferenceDraw(x, y, *source, mode, *d2);
                ASSERT_TRUE(SamePixels(*d1, *d2)) << "mode " << mode << " at " << x << "," << y;
            }
        }
    }
}

// The primitives modelled pixel by pixel: every pixel of the target is tested
// against the shape's ends in 64 bits, so nothing wraps or is cut short.
class ExactPrimitives {
public:
    // The target is held by reference and has to outlive the model.
    explicit ExactPrimitives(TRGBPicter& target) : t_(target) {}
    // The bytes are kept in the order of a row, blue first, so that Fill can copy them as they
    // are.
    void Colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) { colour_ = {b, g, r}; }
    void HLine(std::int64_t x1, std::int64_t x2, std::int64_t y) {
        // The ends are put in order here, so a line may be given from either side. Fill does not
        // do this: crossed ends draw nothing there.
        Fill(std::min(x1, x2), y, std::max(x1, x2), y);
    }
    void VLine(std::int64_t x, std::int64_t y1, std::int64_t y2) {
        Fill(x, std::min(y1, y2), x, std::max(y1, y2));
    }
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        // Four lines, not a fill. The corners are drawn twice in the same colour, and crossed
        // corners do no harm as each line orders its own ends.
        HLine(x1, x2, y1);
        HLine(x1, x2, y2);
        VLine(x1, y1, y2);
        VLine(x2, y1, y2);
    }
    // The start corner is brought into the target first, as FillRectangle does.
    void FillFromClampedStart(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        // Just the start is clamped. On a target 12 wide, a start at 15 becomes 11, so with an end
        // at 15 the last column is still filled; an end left of the clamped start fills nothing.
        Fill(std::clamp<std::int64_t>(x1, 0, t_.Width - 1),
             std::clamp<std::int64_t>(y1, 0, t_.Height - 1), x2, y2);
    }
    void Panel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        // The corners are ordered first because the offsets below, such as x1 + 1 and x2 - 1, move
        // inwards only from ordered corners.
        if (x1 > x2) {
            std::swap(x1, x2);
        }
        if (y1 > y2) {
            std::swap(y1, y2);
        }
        Colour(40, 40, 40);
        Rectangle(x1, y1, x2, y2);
        Colour(154, 222, 243);
        HLine(x1 + 1, x2 - 1, y1 + 1);
        VLine(x1 + 1, y1 + 1, y2 - 1);
        HLine(x1 + 2, x2 - 2, y1 + 2);
        VLine(x1 + 2, y1 + 2, y2 - 2);
        // The order of the steps decides who owns shared pixels: shadow lines come after the
        // highlight and take the corners they meet in. Swapping the two groups would change the
        // picture.
        Colour(89, 89, 89);
        HLine(x1 + 1, x2 - 1, y2 - 1);
        VLine(x2 - 1, y1 + 1, y2 - 1);
        HLine(x1 + 2, x2 - 2, y2 - 2);
        VLine(x2 - 2, y1 + 2, y2 - 2);
        Colour(122, 211, 239);
        // The fill comes last and covers the second pair of lines where there is room. In a panel
        // too narrow its ends cross and those lines remain, unless clamping brings the start back
        // before the end.
        FillFromClampedStart(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    }

private:
    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        // The loops go over the target and not over the shape, so a line across the whole 32-bit
        // range costs the same 12 * 9 tests as a short one, and no write can leave the picture.
        for (std::int64_t y = 0; y < t_.Height; ++y) {
            for (std::int64_t x = 0; x < t_.Width; ++x) {
                // Both ends belong to the shape, so equal ends give one row or column.
                if (x >= x1 && x <= x2 && y >= y1 && y <= y2) {
                    std::copy(colour_.begin(), colour_.end(), t_.Row(std::int32_t(y)) + 3 * x);
                }
            }
        }
    }
    TRGBPicter& t_;
    std::array<std::uint8_t, 3> colour_{};
};

// Every primitive with each end at every one of the limits: the picture is
// what exact arithmetic gives, and a run or frame that spans the whole
// 32-bit range finishes at once.
TEST(Primitives, EndsAtTheLimitsDrawWhatExactArithmeticDraws) {
    using Draw = void (*)(ExactPrimitives&, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
    // Real and Model share one signature, so one set of loops can drive them all. Real ignores the
    // model it is handed, and the line functions ignore the fourth number.
    struct Case {
        const char* Name;
        Draw Real;
        Draw Model;
    };
    const Case cases[] = {
        {"DrawHLine", [](ExactPrimitives&, auto a, auto b, auto c, auto) { DrawHLine(a, b, c); },
         [](ExactPrimitives& m, auto a, auto b, auto c, auto) { m.HLine(a, b, c); }},
        {"DrawVLine", [](ExactPrimitives&, auto a, auto b, auto c, auto) { DrawVLine(a, b, c); },
         [](ExactPrimitives& m, auto a, auto b, auto c, auto) { m.VLine(a, b, c); }},
        {"DrawRectangle",
         [](ExactPrimitives&, auto a, auto b, auto c, auto d) { DrawRectangle(a, b, c, d); },
         [](ExactPrimitives& m, auto a, auto b, auto c, auto d) { m.Rectangle(a, b, c, d); }},
        {"FillRectangle",
         [](ExactPrimitives&, auto a, auto b, auto c, auto d) { FillRectangle(a, b, c, d); },
         [](ExactPrimitives& m, auto a, auto b, auto c, auto d) {
             m.FillFromClampedStart(a, b, c, d);
         }},
        {"DrawPanelFrame",
         [](ExactPrimitives&, auto a, auto b, auto c, auto d) { DrawPanelFrame(a, b, c, d); },
         [](ExactPrimitives& m, auto a, auto b, auto c, auto d) { m.Panel(a, b, c, d); }},
    };
    // Nine limits in four places give 6561 calls for each primitive, so the engine can't afford to
    // walk along a run outside the target.
    for (const Case& c : cases) {
        for (const std::int32_t a : kLimits) {
            for (const std::int32_t b : kLimits) {
                for (const std::int32_t x : kLimits) {
                    for (const std::int32_t y : kLimits) {
                        auto real = NewPicter(12, 9, kWhite);
                        auto model = NewPicter(12, 9, kWhite);
                        ExactPrimitives exact(*model);
                        SetDrawTarget(real.get());
                        // Both sides start with the same colour. Its three parts differ, so red
                        // and blue exchanged would show up in the comparison.
                        SetDrawColor(1, 2, 3);
                        exact.Colour(1, 2, 3);
                        c.Real(exact, a, b, x, y);
                        c.Model(exact, a, b, x, y);
                        ASSERT_TRUE(SamePixels(*real, *model))
                            << c.Name << "(" << a << ", " << b << ", " << x << ", " << y << ")";
                    }
                }
            }
        }
    }
    SetDrawTarget(nullptr);
}

} // namespace
} // namespace pomarelle

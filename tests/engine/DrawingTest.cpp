#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "engine/Drawing.h"

namespace pomarelle {
namespace {

PicterPtr Noise(int w, int h, std::uint32_t seed) {
    auto p = NewPicter(w, h, 0);
    std::mt19937 rng(seed);
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i) {
        p->Pixels[i] = std::uint8_t(rng());
    }
    return p;
}

// A straightforward per-pixel model of DrawPicter to compare against.
void ReferenceDraw(std::int64_t x0, std::int64_t y0, const TRGBPicter& s, int mode, TRGBPicter& d) {
    for (int sy = 0; sy < s.Height; ++sy) {
        for (int sx = 0; sx < s.Width; ++sx) {
            const std::int64_t x = x0 + sx, y = y0 + sy;
            if (x < 0 || y < 0 || x >= d.Width || y >= d.Height) {
                continue;
            }
            const std::uint8_t* sp = s.Row(sy) + 3 * sx;
            std::uint8_t* dp = d.Row(y) + 3 * x;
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
                    dp[k] = std::uint8_t(dp[k] / 2 + sp[k] / 2);
                    break;
                case dmXor:
                    dp[k] ^= sp[k];
                    break;
                default:
                    break;
                }
            }
        }
    }
}

bool SamePixels(const TRGBPicter& a, const TRGBPicter& b) {
    return std::equal(a.Pixels.begin(), a.Pixels.begin() + a.RowBytes() * a.Height,
                      b.Pixels.begin());
}

TEST(DrawPicter, MatchesAPerPixelModelInEveryModeAndPlace) {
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
            for (int x = 0; x < sw;) {
                const int run = 1 + int(rng() % 9);
                const bool key = rng() % 2 == 0;
                for (int k = 0; k < run && x < sw; ++k, ++x) {
                    std::uint8_t* p = source->Row(y) + 3 * x;
                    if (key) {
                        p[0] = 42;
                        p[1] = 255;
                        p[2] = 0;
                        if (rng() % 13 == 0) {
                            p[rng() % 3] ^= 1;
                        }
                    }
                }
            }
        }
        const int modes[] = {dmCopy, dmKeyed, dmAnd, dmOr, dmBlend, dmXor};
        const int mode = modes[rng() % 6];
        const int x = int(rng() % 110) - 50, y = int(rng() % 50) - 22;
        auto d1 = Noise(61, 27, 99);
        auto d2 = Noise(61, 27, 99);
        DrawPicter(x, y, *source, mode, *d1);
        ReferenceDraw(x, y, *source, mode, *d2);
        ASSERT_TRUE(SamePixels(*d1, *d2)) << "mode " << mode << " at " << x << "," << y;
    }
}

TEST(DrawPicter, ClipsAtEveryEdge) {
    auto source = NewPicter(10, 10, 0xFFFFFF);
    struct Case {
        int x, y;
        int drawn;
        int firstX, firstY, lastX, lastY;
    };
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
    EXPECT_EQ(PicterPixel(*d, 1, 1), PicterPixel(*source, 4, 5));
    EXPECT_EQ(PicterPixel(*d, 7, 6), PicterPixel(*source, 10, 10));
}

TEST(DrawPicter, ModeDetails) {
    auto white = NewPicter(4, 4, 0xFFFFFF);
    auto d = NewPicter(4, 4, 0xFFFFFF);
    DrawPicter(0, 0, *white, dmBlend, *d);
    EXPECT_EQ(PicterPixel(*d, 2, 2), 0xFEFEFEu);
    auto ones = NewPicter(4, 4, 0x010101);
    auto d1 = NewPicter(4, 4, 0x010101);
    DrawPicter(0, 0, *ones, dmBlend, *d1);
    EXPECT_EQ(PicterPixel(*d1, 2, 2), 0u);

    auto noise = Noise(8, 8, 5);
    auto target = Noise(12, 12, 6);
    auto before = Noise(12, 12, 6);
    DrawPicter(2, 3, *noise, dmXor, *target);
    DrawPicter(2, 3, *noise, dmXor, *target);
    EXPECT_TRUE(SamePixels(*target, *before));
    auto black = NewPicter(8, 8, 0);
    DrawPicter(1, 1, *black, dmOr, *target);
    DrawPicter(1, 1, *NewPicter(8, 8, 0xFFFFFF), dmAnd, *target);
    EXPECT_TRUE(SamePixels(*target, *before));

    for (int mode : {0, 3, 4, 8, 256, -1}) {
        DrawPicter(0, 0, *noise, mode, *target);
        EXPECT_TRUE(SamePixels(*target, *before)) << mode;
    }
}

TEST(DrawPicter, KeyedSkipsOnlyTheExactKey) {
    auto source = NewPicter(3, 1, 0x2AFF00);
    source->KeyRed = 42;
    source->KeyGreen = 255;
    source->KeyBlue = 0;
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
    for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 5}}) {
        PutPixel(x, y);
    }
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x) {
            EXPECT_EQ(PicterPixel(*p, x, y), 0u);
        }
    }
    PutPixel(4, 4);
    EXPECT_EQ(PicterPixel(*p, 5, 5), 0x010203u);
    SetDrawTarget(nullptr);
}

constexpr PackedColor kOutline = 0x282828, kHighlight = 0x9ADEF3, kShadow = 0x595959,
                      kFill = 0x7AD3EF, kWhite = 0xFFFFFF;

TEST(DrawPanelFrame, DrawsOutlineBevelsAndFill) {
    struct Probe {
        int x, y;
        PackedColor colour;
    };
    const Probe probes[] = {
        {10, 20, kOutline},   {59, 20, kOutline},   {10, 44, kOutline},   {59, 44, kOutline},
        {11, 21, kHighlight}, {12, 21, kHighlight}, {11, 22, kHighlight}, {58, 21, kShadow},
        {11, 43, kShadow},    {58, 43, kShadow},    {57, 43, kShadow},    {58, 42, kShadow},
        {12, 22, kFill},      {57, 42, kFill},      {9, 20, kWhite},      {60, 45, kWhite},
    };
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
    explicit ExactPrimitives(TRGBPicter& target) : t_(target) {}
    void Colour(std::uint8_t r, std::uint8_t g, std::uint8_t b) { colour_ = {b, g, r}; }
    void HLine(std::int64_t x1, std::int64_t x2, std::int64_t y) {
        Fill(std::min(x1, x2), y, std::max(x1, x2), y);
    }
    void VLine(std::int64_t x, std::int64_t y1, std::int64_t y2) {
        Fill(x, std::min(y1, y2), x, std::max(y1, y2));
    }
    void Rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        HLine(x1, x2, y1);
        HLine(x1, x2, y2);
        VLine(x1, y1, y2);
        VLine(x2, y1, y2);
    }
    // The start corner is brought into the target first, as FillRectangle does.
    void FillFromClampedStart(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        Fill(std::clamp<std::int64_t>(x1, 0, t_.Width - 1),
             std::clamp<std::int64_t>(y1, 0, t_.Height - 1), x2, y2);
    }
    void Panel(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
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
        Colour(89, 89, 89);
        HLine(x1 + 1, x2 - 1, y2 - 1);
        VLine(x2 - 1, y1 + 1, y2 - 1);
        HLine(x1 + 2, x2 - 2, y2 - 2);
        VLine(x2 - 2, y1 + 2, y2 - 2);
        Colour(122, 211, 239);
        FillFromClampedStart(x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    }

private:
    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        for (std::int64_t y = 0; y < t_.Height; ++y) {
            for (std::int64_t x = 0; x < t_.Width; ++x) {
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
    for (const Case& c : cases) {
        for (const std::int32_t a : kLimits) {
            for (const std::int32_t b : kLimits) {
                for (const std::int32_t x : kLimits) {
                    for (const std::int32_t y : kLimits) {
                        auto real = NewPicter(12, 9, kWhite);
                        auto model = NewPicter(12, 9, kWhite);
                        ExactPrimitives exact(*model);
                        SetDrawTarget(real.get());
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

// The filter written out weight by weight, as a model.
void ReferenceSharpen(TRGBPicter& p) {
    static const int k[5][5] = {{1, -3, 1, -3, 1},
                                {-3, 1, 5, 1, -3},
                                {1, 5, 8, 5, 1},
                                {-3, 1, 5, 1, -3},
                                {1, -3, 1, -3, 1}};
    if (p.Width < 5 || p.Height < 5) {
        return;
    }
    const std::vector<std::uint8_t> copy = p.Pixels;
    for (int y = 2; y <= p.Height - 3; ++y) {
        for (int x = 2; x <= p.Width - 3; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int j = -2; j <= 2; ++j) {
                    for (int i = -2; i <= 2; ++i) {
                        sum +=
                            k[j + 2][i + 2] * copy[(std::size_t(y + j) * p.Width + x + i) * 3 + ch];
                    }
                }
                int v = sum > 0 ? sum / 16 - 10 : sum;
                p.Row(y)[3 * x + ch] = std::uint8_t(std::clamp(v, 0, 255));
            }
        }
    }
}

TEST(SharpenPicter, MatchesTheWrittenOutFilter) {
    for (auto [w, h] : {std::pair{5, 5}, {6, 9}, {37, 11}, {848, 20}}) {
        auto a = Noise(w, h, std::uint32_t(w * 31 + h));
        auto b = Noise(w, h, std::uint32_t(w * 31 + h));
        SharpenPicter(*a);
        ReferenceSharpen(*b);
        EXPECT_TRUE(SamePixels(*a, *b)) << w << "x" << h;
    }
}

TEST(SharpenPicter, FlatAreasLoseTenAndTheBorderStays) {
    auto p = NewPicter(20, 12, 0xC86405); // red 200, green 100, blue 5
    SharpenPicter(*p);
    EXPECT_EQ(PicterPixel(*p, 3, 3), 0xBE5A00u);
    EXPECT_EQ(PicterPixel(*p, 18, 10), 0xBE5A00u);
    for (auto [x, y] : {std::pair{1, 1}, {2, 6}, {19, 6}, {20, 12}, {10, 2}, {10, 11}}) {
        EXPECT_EQ(PicterPixel(*p, x, y), 0xC86405u) << x << "," << y;
    }
    for (auto [w, h] : {std::pair{4, 9}, {9, 4}}) {
        auto small = Noise(w, h, 1);
        auto same = Noise(w, h, 1);
        SharpenPicter(*small);
        EXPECT_TRUE(SamePixels(*small, *same));
    }
}

} // namespace
} // namespace pomarelle

/*
 * Builds small wave files in memory and checks what ParseWave accepts, what it skips and what it
 * rejects. The Put helpers append little-endian fields to a byte vector, PutChunk wraps a body in
 * a chunk, and WaveRecipe::Make joins the chunks into a file; a test changes a recipe field to get
 * the file it needs. The parsed samples are a view into the bytes handed in, so a test that looks
 * at them keeps the file in a variable for as long as it uses the result.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DataResources.h"
#include "engine/formats/WaveFile.h"

namespace pomarelle {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, as the wave format wants it: 1000000 = 0x0F4240 is written as 40 42 0F 00.
void Put32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(std::uint8_t(v >> (8 * i)));
    }
}
void Put16(Bytes& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void PutTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(std::uint8_t(tag[i]));
    }
}

// The claimed size is separate from the body so that a header can lie about it. The padding byte
// after an odd body is written but belongs to neither size, which is how RIFF keeps chunks on even
// offsets.
void PutChunk(Bytes& out, const char* tag, const Bytes& body, std::uint32_t claimed) {
    PutTag(out, tag);
    Put32(out, claimed);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) {
        out.push_back(0);
    }
}

Bytes FormatBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate,
                 std::uint16_t bits) {
    Bytes body;
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    // Bytes per second, then bytes per sample frame. Mono at 44100 gives 44100 and 1 with 8 bits,
    // 88200 and 2 with 16 bits. The product is taken before the division so that nothing is
    // rounded away early.
    Put32(body, rate * channels * bits / 8);
    Put16(body, std::uint16_t(channels * bits / 8));
    Put16(body, bits);
    return body;
}

// A small wave file made to order; each field can be spoiled on its own.
struct WaveRecipe {
    std::uint16_t FormatTag = 1;
    std::uint16_t Channels = 1;
    std::uint32_t Rate = 44100;
    std::uint16_t Bits = 8;
    // Five bytes, an odd number, so even the default file ends in a padding byte.
    Bytes Samples = {0x80, 0x90, 0xA0, 0x70, 0x60};
    bool ChunkBeforeFormat = false;
    // Wider than the 32-bit field it fills, so that -1 stays distinct from every size that can be
    // claimed, including 0xFFFFFFF0.
    std::int64_t FormatSizeClaim = -1; // -1: the real size
    std::int64_t DataSizeClaim = -1;

    Bytes Make() const {
        Bytes chunks;
        if (ChunkBeforeFormat) {
            // A reader that forgets the padding would look for the next tag one byte too early and
            // miss the format chunk.
            PutChunk(chunks, "LIST", Bytes{'I', 'N', 'F', 'O', 'x'}, 5); // odd: padded
        }
        const Bytes format = FormatBody(FormatTag, Channels, Rate, Bits);
        PutChunk(chunks, "fmt ", format,
                 FormatSizeClaim < 0 ? std::uint32_t(format.size())
                                     : std::uint32_t(FormatSizeClaim));
        PutChunk(chunks, "data", Samples,
                 DataSizeClaim < 0 ? std::uint32_t(Samples.size()) : std::uint32_t(DataSizeClaim));
        Bytes file;
        PutTag(file, "RIFF");
        // The RIFF size counts all that follows it: the WAVE tag and the chunks. By default the
        // chunks take 24 + 14 = 38 bytes, so 42 is written and the file is 50 bytes long.
        Put32(file, std::uint32_t(chunks.size() + 4));
        PutTag(file, "WAVE");
        file.insert(file.end(), chunks.begin(), chunks.end());
        return file;
    }
};

TEST(WaveFileTest, ReadsPlainPcm) {
    const Bytes file = WaveRecipe{}.Make();
    const auto wave = ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Format.Channels, 1);
    EXPECT_EQ(wave->Format.SampleRate, 44100u);
    EXPECT_EQ(wave->Format.BitsPerSample, 8);
    EXPECT_EQ(Bytes(wave->Samples.begin(), wave->Samples.end()), WaveRecipe{}.Samples);
}

TEST(WaveFileTest, SkipsOtherChunksWithTheirPadding) {
    WaveRecipe recipe;
    recipe.ChunkBeforeFormat = true;
    const Bytes file = recipe.Make();
    const auto wave = ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Samples.size(), recipe.Samples.size());
}

TEST(WaveFileTest, KeepsWholeSampleFramesOfSixteenBitSound) {
    WaveRecipe recipe;
    recipe.Bits = 16;
    recipe.Samples = {1, 2, 3, 4, 5}; // two and a half samples
    const Bytes file = recipe.Make();
    const auto wave = ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Format.BitsPerSample, 16);
    // A 16-bit mono frame takes two bytes, so the fifth byte is half a sample and is dropped.
    EXPECT_EQ(wave->Samples.size(), 4u);
}

TEST(WaveFileTest, PlaysWhatThereIsOfATruncatedDataChunk) {
    WaveRecipe recipe;
    // Far more than the file holds. The reader has to settle for the five sample bytes and the
    // padding byte, which it cannot tell from sound.
    recipe.DataSizeClaim = 1'000'000;
    Bytes file = recipe.Make();
    const auto wave = ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->Samples.size(), recipe.Samples.size() + 1); // up to the end of the file
    EXPECT_LE(wave->Samples.data() + wave->Samples.size(), file.data() + file.size());
}

// A name for the test report and the recipe that must not parse.
struct DamageCase {
    const char* Name;
    WaveRecipe Recipe;
};

class DamagedWaveTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWaveTest, IsRejected) {
    EXPECT_FALSE(ParseWave(GetParam().Recipe.Make()));
}

// Returns a default recipe after one change, so that a case can be written as a single expression.
// It takes a plain function pointer, which means the lambdas passed in cannot capture anything.
WaveRecipe With(void (*spoil)(WaveRecipe&)) {
    WaveRecipe recipe;
    spoil(recipe);
    return recipe;
}

// Each case spoils one field of a file that would otherwise parse, so a rejection can have only
// that cause. A format size of 14 stops short of the bit depth in the last two of its 16 bytes.
// With 0xFFFFFFF0 an end computed in 32 bits would wrap: the body starts at 20, and the sum would
// come out as 4. The names become part of the test names, where GoogleTest allows no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedWaveTest,
    ::testing::Values(DamageCase{"Compressed", With([](WaveRecipe& r) { r.FormatTag = 2; })},
                      DamageCase{"Float", With([](WaveRecipe& r) { r.FormatTag = 3; })},
                      DamageCase{"TwentyFourBit", With([](WaveRecipe& r) { r.Bits = 24; })},
                      DamageCase{"NoChannels", With([](WaveRecipe& r) { r.Channels = 0; })},
                      DamageCase{"ManyChannels", With([](WaveRecipe& r) { r.Channels = 6; })},
                      DamageCase{"NoRate", With([](WaveRecipe& r) { r.Rate = 0; })},
                      DamageCase{"ShortFormat",
                                 With([](WaveRecipe& r) { r.FormatSizeClaim = 14; })},
                      DamageCase{"FormatPastTheEnd",
                                 With([](WaveRecipe& r) { r.FormatSizeClaim = 0xFFFFFFF0; })}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(WaveFileTest, RejectsWhatIsNotAWaveFile) {
    const Bytes good = WaveRecipe{}.Make();
    Bytes notRiff = good;
    std::memcpy(notRiff.data(), "RIFX", 4);
    Bytes notWave = good;
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    // Cut after the RIFF header, the format chunk's header and its 16-byte body: a valid format
    // with no data chunk behind it.
    Bytes noData(good.begin(), good.begin() + 12 + 8 + 16);
    for (const Bytes& file : {Bytes{}, notRiff, notWave, noData}) {
        EXPECT_FALSE(ParseWave(file));
    }
}

TEST(WaveFileTest, NeverReadsPastTheBytesOfAnyPrefix) {
    // Every cut of a good file, as a short read would leave it.
    WaveRecipe recipe;
    recipe.ChunkBeforeFormat = true;
    const Bytes good = recipe.Make();
    // Goes from the empty file up to the whole one of 64 bytes. A cut may be accepted or rejected;
    // what counts is that the samples of an accepted one lie within that cut.
    for (std::size_t length = 0; length <= good.size(); ++length) {
        const Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(length));
        if (const auto wave = ParseWave(cut)) {
            EXPECT_GE(wave->Samples.data(), cut.data());
            EXPECT_LE(wave->Samples.data() + wave->Samples.size(), cut.data() + cut.size());
        }
    }
}

TEST(WaveFileTest, ReadsTheBuiltInSounds) {
    for (const char* name : {"SndLemon", "SndPear", "SndMouth"}) {
        const auto bytes = FindDataResource(name);
        ASSERT_TRUE(bytes) << name;
        const auto wave = ParseWave(*bytes);
        ASSERT_TRUE(wave) << name;
        EXPECT_EQ(wave->Format.Channels, 1);
        EXPECT_EQ(wave->Format.SampleRate, 44100u);
        // SndPear is the 16-bit one among the built-in sounds, so the list covers both depths.
        EXPECT_EQ(wave->Format.BitsPerSample, std::string(name) == "SndPear" ? 16 : 8);
        EXPECT_GT(wave->Samples.size(), 1000u);
    }
}

} // namespace
} // namespace pomarelle

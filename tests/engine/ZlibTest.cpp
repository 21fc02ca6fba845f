/*
 * Inflates one deflated text whole, damaged and cut short, under both ZlibCheck modes, and
 * compares the bytes or the error's text. Each damaged copy starts from the same good stream, so a
 * failure comes from that one change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Zlib.h"

namespace pomarelle {
namespace {

std::vector<std::uint8_t> Text() {
    std::vector<std::uint8_t> text;
    for (int i = 0; i < 5000; ++i) {
        text.push_back(std::uint8_t("pomarelle "[i % 10] + i / 700));
    }
    return text;
}

// Returns an empty string when the stream inflates without a ZlibError. The SIZE_MAX limit keeps
// the output size from being the reason for a failure.
std::string FailureOf(const std::vector<std::uint8_t>& stream, ZlibCheck check) {
    try {
        InflateWhole(stream, SIZE_MAX, check);
    } catch (const ZlibError& e) {
        return e.what();
    }
    return "";
}

// A built-in resource skips only the checksum: a damaged checksum passes,
// a damaged header or body still fails as it would with the checksum read.
TEST(InflateWhole, BuiltInResourcesSkipTheChecksumAndNothingElse) {
    const std::vector<std::uint8_t> text = Text();
    const std::vector<std::uint8_t> stream = DeflateWhole(text, 9);
    EXPECT_EQ(InflateWhole(stream, SIZE_MAX, ZlibCheck::BuiltIn), text);
    EXPECT_EQ(InflateWhole(stream, SIZE_MAX, ZlibCheck::Checksum), text);

    std::vector<std::uint8_t> checksum = stream;
    // A zlib stream ends with its Adler-32, so this leaves the compressed data itself intact.
    checksum.back() ^= 1;
    EXPECT_EQ(InflateWhole(checksum, SIZE_MAX, ZlibCheck::BuiltIn), text);
    EXPECT_EQ(FailureOf(checksum, ZlibCheck::Checksum), "data error");

    std::vector<std::uint8_t> header = stream;
    // The two header bytes, read as one big-endian number, must divide by 31; flipping the lowest
    // bit breaks that.
    header[1] ^= 1;
    std::vector<std::uint8_t> cut(stream.begin(),
                                  stream.begin() + std::ptrdiff_t(stream.size() / 2));
    for (const ZlibCheck check : {ZlibCheck::BuiltIn, ZlibCheck::Checksum}) {
        EXPECT_EQ(FailureOf(header, check), "data error");
        EXPECT_EQ(FailureOf({stream[0]}, check), "buffer error");
        EXPECT_EQ(FailureOf(cut, check), "buffer error");
    }
    EXPECT_THROW(InflateWhole(stream, 100, ZlibCheck::BuiltIn), InflateLimitError);
}

} // namespace
} // namespace pomarelle

/*
 * Checks that inflating resources ahead of time changes nothing a caller can observe. Outcome
 * boils one resource down to a byte string by loading it, streaming it and drawing the streamed
 * copy, so results from before and after InflatePrefetch::Start can be compared directly. The
 * prefetched blocks are reached through static calls and outlive a test body, so each test ends
 * with Release to keep them from the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DataResources.h"
#include "engine/Drawing.h"
#include "engine/InflatePrefetch.h"
#include "engine/StreamedPicter.h"
#include "engine/Zlib.h"
#include "support/FakeMessages.h"

namespace pomarelle {
namespace {

std::span<const std::uint8_t> Resource(const char* name) {
    // A name that is not found makes value() throw, which fails the test at once instead of
    // passing on an empty span.
    return FindDataResource(name).value();
}

// What a picture gives, loaded and streamed: its pixels and what the
// streamed one draws, with the size and key colour of each.
std::vector<std::uint8_t> Outcome(const char* name) {
    testing::FakeMessages messages;
    TRGBPicter loaded;
    TRGBPicter streamed;
    LoadPicterFromResource(loaded, name, 1.3, messages);
    LoadStreamedPicterFromResource(streamed, name, 1.3, messages);
    PicterPtr drawn = NewPicter(300, 220, 0x123456);
    // The negative x puts the first columns off the target, so the streamed picture is also drawn
    // clipped.
    DrawPicter(-3, 5, streamed, dmKeyed, *drawn);
    std::vector<std::uint8_t> all = loaded.Pixels;
    all.insert(all.end(), drawn->Pixels.begin(), drawn->Pixels.end());
    for (const TRGBPicter* p : {&loaded, &streamed}) {
        all.insert(all.end(), {std::uint8_t(p->Width), std::uint8_t(p->Height),
                               std::uint8_t(p->KeyRed), std::uint8_t(p->KeyGreen),
                               std::uint8_t(p->KeyBlue), std::uint8_t(messages.Messages.size())});
    }
    return all;
}

TEST(InflatePrefetch, PicturesComeOutAsWithoutIt) {
    const char* names[] = {"PAT345", "KEYDOT", "ABC11", "PAT37"};
    std::vector<std::vector<std::uint8_t>> expected;
    for (const char* name : names) {
        // These have to be taken before Start, while every block is still inflated in the ordinary
        // way.
        expected.push_back(Outcome(name));
    }
    // KEYDOT is left out: a block not prefetched is inflated as usual.
    InflatePrefetch::Start({Resource("ABC11"), Resource("PAT345"), Resource("PAT37")});
    for (std::size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_TRUE(Outcome(names[i]) == expected[i]);
        EXPECT_TRUE(Outcome(names[i]) == expected[i]) << "a block serves more than once";
    }
    EXPECT_NE(InflatePrefetch::Find(Resource("PAT37")), nullptr);
    EXPECT_EQ(InflatePrefetch::Find(Resource("KEYDOT")), nullptr);
    InflatePrefetch::Release();
    EXPECT_EQ(InflatePrefetch::Find(Resource("PAT37")), nullptr);
}

TEST(InflatePrefetch, DamagedBlocksFailAsWithoutIt) {
    const auto whole = Resource("PAT345");
    const auto cut = whole.first(whole.size() / 2);
    InflatePrefetch::Start({Resource("GARBAGE"), cut, whole});
    // cut and whole begin at the same address, so a lookup that ignored the size would find
    // whole's bytes here.
    EXPECT_EQ(InflatePrefetch::Find(cut), nullptr);
    EXPECT_THROW(TInflatedResource(Resource("GARBAGE")), ZlibError);
    try {
        // With parentheses this statement would declare a variable named cut; the braces make it
        // construct a temporary.
        TInflatedResource{cut};
        ADD_FAILURE() << "a stream cut short inflated";
    } catch (const ZlibError& e) {
        EXPECT_EQ(std::string(e.what()), "buffer error");
    }
    // The limit holds for bytes inflated ahead too.
    EXPECT_THROW(TInflatedResource(whole, 100), InflateLimitError);
    InflatePrefetch::Release();
}

} // namespace
} // namespace pomarelle

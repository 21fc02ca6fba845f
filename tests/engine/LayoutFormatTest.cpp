/*
 * Pins down how a layout record is cut into fields and how strictly a field is read as an integer.
 * SplitFields is driven by a table of records, while ParseLayoutInteger gets one good value and
 * several near misses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/formats/LayoutFormat.h"

namespace pomarelle {
namespace {

TEST(SplitFields, SplitsAtCommasAndStopsAtADoubleSlash) {
    struct Case {
        const char* Record;
        std::int32_t Count;
        std::vector<std::string> Fields;
    };
    // A field that runs straight into the double slash is dropped, so 43//eye leaves three fields,
    // while 43,//eye keeps 43. A trailing comma adds no empty field, but two commas in a row do.
    const Case cases[] = {
        {"100,200,P,43", 4, {"100", "200", "P", "43"}},
        {"100,200,P,43,//eye", 4, {"100", "200", "P", "43"}},
        {"100,200,P,43//eye", 3, {"100", "200", "P"}},
        {"10,/20,P", 3, {"10", "/20", "P"}},
        {"5,,7", 3, {"5", "", "7"}},
        {"5,7,", 2, {"5", "7"}},
        {"// only a comment", 0, {}},
        {"", 0, {}},
        {" a , b", 2, {" a ", " b"}},
    };
    for (const Case& c : cases) {
        LayoutFields f;
        // Shows that a split clears the fields it does not fill.
        f[5] = "stale";
        EXPECT_EQ(SplitFields(c.Record, f), c.Count) << c.Record;
        for (std::size_t i = 0; i < c.Fields.size(); ++i) {
            EXPECT_EQ(f[i], c.Fields[i]) << c.Record << " field " << i;
        }
        EXPECT_TRUE(f[5].empty() || c.Count > 5);
    }
    LayoutFields f;
    EXPECT_EQ(SplitFields("1,2,3,4,5,6,7,8,9,10,11", f), 11) << "counted, never stored past ten";
}

TEST(ParseLayoutInteger, AcceptsOnlyAWholeSignedDecimalField) {
    std::int32_t v = 0;
    EXPECT_TRUE(ParseLayoutInteger("-12", v));
    EXPECT_EQ(v, -12);
    for (const char* bad : {"", "12a", " 12", "1.5", "x"}) {
        EXPECT_FALSE(ParseLayoutInteger(bad, v)) << bad;
    }
}

} // namespace
} // namespace pomarelle

/*
 * Splits a layout record into text fields and parses a field as a number.
 */
#include "engine/formats/LayoutFormat.h"

#include <charconv>

namespace pomarelle {

std::int32_t SplitFields(std::string_view recordText, LayoutFields& fields) {
    // Field 0 keeps its earlier text when the record yields no field.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        fields[i].clear();
    }
    std::int32_t count = 0;
    std::string current;
    int slashRun = 0;
    for (std::size_t i = 0; i < recordText.size(); ++i) {
        const char c = recordText[i];
        if (c != ',') {
            current.push_back(c);
        }
        slashRun = (c == '/') ? slashRun + 1 : 0;
        // For "a,b//c" this returns 1, as b was never stored.
        if (slashRun == 2) {
            return count;
        }
        // A trailing comma adds no empty field: "a," has one, "a,,b" three.
        if (c == ',' || i + 1 == recordText.size()) {
            if (std::size_t(count) < fields.size()) {
                fields[std::size_t(count)] = current;
            }
            ++count;
            current.clear();
        }
    }
    return count;
}

bool ParseLayoutInteger(std::string_view text, std::int32_t& value) {
    if (text.empty()) {
        return false;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus.
    if (*begin == '+') {
        ++begin;
    }
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace pomarelle

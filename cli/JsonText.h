#pragma once

#include <string>
#include <string_view>

namespace pomarelle::cli {

// A JSON string literal of the text, quotes included: quotes, backslashes and
// control characters are escaped; other bytes pass as they are.
std::string JsonString(std::string_view text);

} // namespace pomarelle::cli

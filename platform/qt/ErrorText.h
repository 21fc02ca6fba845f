#pragma once

#include <string>

namespace pomarelle {

// The application's title: the caption of the general error report.
inline constexpr const char* kApplicationTitle = "Pomarelle";

// The text the general error report shows for an error: a full stop is added
// when the text ends in a character that sorts after '.' in ASCII, so that
// texts already ending in punctuation such as '!' or '.' keep it alone.
std::string ErrorReportText(const std::string& message);

} // namespace pomarelle

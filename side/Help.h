#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Desktop.h"

namespace pomarelle {

// Opens the help document at its contents page with the desktop's handler.
// The document is looked for once per run, on the first request, beside the
// program (a build tree) and in the installed data folder; when it is not
// found, every request does nothing, silently.
// Where a page of the help document lies: beside the program (a build tree)
// or in the installed data folder, in the run's language when the document
// has the page in it and in English otherwise; none when neither holds it.
std::optional<std::string> FindHelpPage(const IFileSystem& files, std::string_view page);

class THelp {
public:
    THelp(IDesktop& desktop, const IFileSystem& files) : desktop_(desktop), files_(files) {}
    void ShowHelp();
    bool LookupMade() const { return lookupMade_; }

    // The help request names the document and its contents page.
    static constexpr const char* kDocument = "quimbly";
    static constexpr const char* kContents = "contents.htm";
    static constexpr const char* kForParents = "parents.htm";

private:
    IDesktop& desktop_;
    const IFileSystem& files_;
    bool lookupMade_ = false;
    std::optional<std::string> contents_;
};

} // namespace pomarelle

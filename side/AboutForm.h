#pragma once

#include <string>

#include "platform/Desktop.h"
#include "platform/Texts.h"
#include "side/SideForm.h"

namespace pomarelle {

struct AboutPorts {
    IWindow& Window;
    ITimer& Timer;
    IMessages& Messages;
    IDesktop& Desktop;
    const IFileSystem& Files; // finds the help pages the links fall back to
};

// The About window: title, icon, version, the maker's line and
// two links to the maker's web site, over the shared side-window frame.
class TfrmAbout : public TSideForm {
public:
    // Laid out at this size; the frame rounds it down to 308 x 204.
    static constexpr std::int32_t kLayoutWidth = 310;
    static constexpr std::int32_t kLayoutHeight = 207;

    static constexpr PackedColor kLinkColour = 0x0000FF;
    static constexpr PackedColor kLinkHotColour = 0xFF0000;

    // The maker's addresses and line are chosen when the program is built.
    // Without an address, its link opens a page of the installed help: the
    // front page for the web site, the page for parents for the contact.
    static const std::string& WebSiteAddress();
    static const std::string& ContactAddress();
    static constexpr const char* kHelpCaption = TextSource("About", "Pomarelle help");
    static constexpr const char* kForParentsCaption = TextSource("About", "For parents");
    static const std::string& MakerLine();

    // owner: the main window's rectangle on the screen, to centre over.
    TfrmAbout(AboutPorts ports, Rect owner);

    void Click(std::string_view name) override;
    void PointerEnter(std::string_view name) override;
    void PointerLeave(std::string_view name) override;

private:
    void SetLinkColour(std::string_view name, PackedColor colour);
    void Open(const std::string& address, const char* helpPage);

    AboutPorts ports_;
};

} // namespace pomarelle

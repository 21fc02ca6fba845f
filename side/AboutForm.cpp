/*
 * Builds a small window of labels, links and an OK button, then answers clicks and pointer moves
 * by control name. The constructor adds the labels, links and bevel first, then makes the frame,
 * and adds the button last because its place is worked out from the finished frame. A click on the
 * button closes the window, while a link's tag picks an address and a fallback help page for Open.
 * Pointer moves only recolour links.
 */
#include "side/AboutForm.h"

#include "platform/Texts.h"
#include "side/Help.h"

namespace pomarelle {

namespace {

constexpr std::int32_t kOkWidth = 75;
constexpr std::int32_t kOkHeight = 25;
constexpr std::int32_t kOkBottomGap = 7;
constexpr std::int32_t kIconBelowVersion = 10;
constexpr std::int32_t kWebSiteTag = 0;
constexpr std::int32_t kContactTag = 1;
// The maker's line the build comes with, named for the catalogues; a line
// chosen at configure time has no translation and shows as it is.
[[maybe_unused]] constexpr const char* kDefaultMakerLine =
    TextSource("About", "Made with love for little artists");

TSideControl Label(std::string name, std::string caption, std::int32_t left, std::int32_t top,
                   std::int32_t width) {
    TSideControl label;
    label.Name = std::move(name);
    label.Kind = TControlKind::Label;
    label.Caption = std::move(caption);
    label.Left = left;
    label.Top = top;
    label.Width = width;
    label.Height = 13;
    return label;
}

// A link is a label of another kind, so it keeps the label's height of 13. Click reads the tag to
// tell one link from the other.
TSideControl Link(std::string name, std::string caption, std::int32_t left, std::int32_t top,
                  std::int32_t width, std::int32_t tag) {
    TSideControl link = Label(std::move(name), std::move(caption), left, top, width);
    link.Kind = TControlKind::Link;
    link.PointingHand = true;
    link.FontColour = TfrmAbout::kLinkColour;
    link.Tag = tag;
    return link;
}

bool IsLink(const TSideControl* control) {
    return control != nullptr && control->Kind == TControlKind::Link;
}

} // namespace

// The static is built on the first call and lives until the program ends, so the returned
// reference stays valid for the whole run.
const std::string& TfrmAbout::WebSiteAddress() {
    static const std::string address = POMARELLE_WEBSITE;
    return address;
}

const std::string& TfrmAbout::ContactAddress() {
    static const std::string address = POMARELLE_CONTACT;
    return address;
}

const std::string& TfrmAbout::MakerLine() {
    static const std::string line = POMARELLE_MAKER_LINE;
    return line;
}

TfrmAbout::TfrmAbout(AboutPorts ports, Rect owner) : ports_(ports) {
    // The space and POMARELLE_VERSION are joined while compiling, so the macro must be a string
    // literal. The icon's top is taken from this label: 48 + 10 = 58.
    const TSideControl version =
        Label("lblVersion", Tr("About", "Version") + " " POMARELLE_VERSION, 100, 48, 53);
    AddControl(version);
    AddControl(Label("Label4", Texts().Translate("About", MakerLine().c_str()), 100, 64, 158));
    // The caption depends on the same test as Open, so the text shown agrees with what a click
    // opens.
    AddControl(
        Link("Label5",
             WebSiteAddress().empty() ? Texts().Translate("About", kHelpCaption) : WebSiteAddress(),
             100, 80, 123, kWebSiteTag));
    AddControl(Link("Label6",
                    ContactAddress().empty() ? Texts().Translate("About", kForParentsCaption)
                                             : Tr("About", "Contact us"),
                    100, 96, ContactAddress().empty() ? 60 : 51, kContactTag));
    TSideControl bevel;
    bevel.Name = "Bevel1";
    bevel.Kind = TControlKind::Bevel;
    bevel.Left = 0;
    bevel.Top = 120;
    bevel.Width = kLayoutWidth;
    bevel.Height = 4;
    AddControl(bevel);

    const std::vector<TFramePicture> pictures{{"ttlb", 5, 5},
                                              {"iconmain", 35, version.Top + kIconBelowVersion}};
    MakeFrame(
        std::make_unique<TSideFrame>(SideFramePorts{ports.Window, ports.Timer, ports.Messages},
                                     *this, kLayoutWidth, kLayoutHeight, owner, pictures));

    // The OK button sits centred at the bottom of the rounded size.
    TSideControl ok;
    ok.Name = "btnOk";
    ok.Kind = TControlKind::PushButton;
    ok.Caption = Tr("Buttons", "&OK");
    ok.Width = kOkWidth;
    ok.Height = kOkHeight;
    // With the frame at 308 x 204 the left is (308 - 75) / 2 = 116, the half pixel dropped, and
    // the top is 204 - 25 - 7 = 172.
    ok.Left = (Frame().Width() - kOkWidth) / 2;
    ok.Top = Frame().Height() - kOkHeight - kOkBottomGap;
    ok.Bold = true;
    ok.PointingHand = true;
    ok.Default = true;
    ok.Cancel = true; // nothing to cancel: Escape closes through OK as well
    AddControl(ok);
}

void TfrmAbout::Click(std::string_view name) {
    const TSideControl* control = Control(name);
    if (control == nullptr) {
        return;
    }
    if (control->Name == "btnOk") {
        ports_.Window.Close();
        return;
    }
    // The kind is tested before the tag because kWebSiteTag is 0: a label or bevel whose tag was 0
    // would otherwise open the web site.
    if (control->Kind == TControlKind::Link) {
        // The window stays open while the browser takes the address.
        if (control->Tag == kWebSiteTag) {
            Open(WebSiteAddress(), THelp::kContents);
        } else if (control->Tag == kContactTag) {
            Open(ContactAddress(), THelp::kForParents);
        }
    }
}

// A non-empty address wins and the help is not searched. Otherwise, in a German run, "parents.htm"
// is looked for as quimbly/de/parents.htm and then as quimbly/parents.htm; when neither is found
// the click does nothing.
void TfrmAbout::Open(const std::string& address, const char* helpPage) {
    if (!address.empty()) {
        ports_.Desktop.OpenAddress(address);
    } else if (const auto page = FindHelpPage(ports_.Files, helpPage)) {
        ports_.Desktop.OpenDocument(*page);
    }
}

void TfrmAbout::SetLinkColour(std::string_view name, PackedColor colour) {
    // IsLink also turns down the null of an unknown name, so the control changed here is known to
    // exist.
    if (IsLink(Control(name))) {
        MutableControl(name)->FontColour = colour;
    }
}

void TfrmAbout::PointerEnter(std::string_view name) {
    SetLinkColour(name, kLinkHotColour);
}

void TfrmAbout::PointerLeave(std::string_view name) {
    SetLinkColour(name, kLinkColour);
}

} // namespace pomarelle

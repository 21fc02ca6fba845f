/*
 * Drives the about window through fake ports and checks its layout, the ways to close it and its
 * links. The form is laid out on construction; tests then click controls by name or send keys and
 * pointer events through its frame, and read the results from the fakes. Opened documents and
 * messages add up over a test, so later checks count on what earlier clicks left there.
 */
#include <functional>

#include "SideTestSupport.h"
#include "side/AboutForm.h"

namespace pomarelle::testing {
namespace {

class AboutFormTest : public ::testing::Test {
protected:
    FakeWindow window;
    FakeTimer timer;
    FakeMessages messages;
    FakeDesktop desktop;
    FakeFileSystem files;
    // Declared after the fakes because it is built from them, and members are constructed in order
    // of declaration.
    TfrmAbout form{AboutPorts{window, timer, messages, desktop, files}, Rect{0, 0, 848, 713}};

    // An unknown name fails the test but still returns a blank control, so the caller's next lines
    // do not read through a null pointer. The blank is static so that the reference outlives the
    // call.
    const TSideControl& Control(std::string_view name) {
        const TSideControl* control = form.Control(name);
        EXPECT_NE(control, nullptr) << name;
        static const TSideControl none;
        return control ? *control : none;
    }
    // The picture layers between the panel and the drag area, bottom first.
    std::vector<const TLayer*> Pictures() const {
        std::vector<const TLayer*> found;
        for (TLayer* l = form.Frame().Layers().FirstLayer(); l; l = TListOfLayers::NextLayer(l)) {
            // Compares the whole flag value, so a layer with lfStatic plus other flags is left
            // out.
            if (l->Flags == lfStatic) {
                found.push_back(l);
            }
        }
        return found;
    }
};

TEST_F(AboutFormTest, LaidOutAt310By207ItBecomes308By204WithOkCentredAtTheBottom) {
    EXPECT_EQ(window.ClientSize, (Point{308, 204}));
    const TSideControl& ok = Control("btnOk");
    // (308 - 75) / 2 is 116.5, cut to 116. The button ends at 172 + 25 = 197, 7 above the bottom
    // edge.
    EXPECT_EQ(ok.Left, 116);
    EXPECT_EQ(ok.Top, 172);
    EXPECT_EQ(ok.Width, 75);
    EXPECT_EQ(ok.Height, 25);
    EXPECT_EQ(ok.Caption, "&OK");
    EXPECT_TRUE(ok.Bold && ok.PointingHand && ok.Default);
    EXPECT_EQ(form.Frame().CloseButton()->Left, 284);
    EXPECT_EQ(form.Frame().CloseButton()->Top, 4);
    // The icon's top follows the version label.
    const auto pictures = Pictures();
    // Stops the test here if a picture is missing, since both are indexed below.
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->Left, 5);
    EXPECT_EQ(pictures[0]->Top, 5);
    EXPECT_EQ(pictures[0]->Width, 269);
    EXPECT_EQ(pictures[0]->Height, 39);
    EXPECT_EQ(Control("lblVersion").Top, 48);
    EXPECT_EQ(pictures[1]->Left, 35);
    // 10 below the version label's top of 48.
    EXPECT_EQ(pictures[1]->Top, 58);
    EXPECT_EQ(pictures[1]->Width, 32);
    EXPECT_EQ(Control("lblVersion").Caption, "Version 2.2");
    EXPECT_TRUE(messages.Messages.empty()); // every picture was found
}

TEST_F(AboutFormTest, EveryWayOutClosesTheWindow) {
    struct Way {
        const char* Name;
        std::function<void(TfrmAbout&)> Do;
    };
    const Way ways[] = {
        {"OK", [](TfrmAbout& f) { f.Click("btnOk"); }},
        {"Enter", [](TfrmAbout& f) { f.Frame().FormKeyDown(vkReturn, {}); }},
        {"Escape", [](TfrmAbout& f) { f.Frame().FormKeyDown(vkEscape, {}); }},
        {"close button",
         [](TfrmAbout& f) { PointerDriver{f.Frame()}.Click(Centre(*f.Frame().CloseButton())); }},
    };
    for (const Way& way : ways) {
        // A fresh window and form for each way, so that a window closed by one cannot make the
        // next one pass. The other fakes are shared, which lets one check after the loop cover the
        // four of them.
        FakeWindow w;
        TfrmAbout about(AboutPorts{w, timer, messages, desktop, files}, Rect{0, 0, 848, 713});
        way.Do(about);
        EXPECT_TRUE(w.Closed) << way.Name;
    }
    EXPECT_TRUE(desktop.Addresses.empty());
}

// Built without addresses, as by default: the links open the installed help.
TEST_F(AboutFormTest, LinksTurnRedUnderThePointerAndOpenTheHelpPages) {
    ASSERT_EQ(TfrmAbout::WebSiteAddress(), "");
    ASSERT_EQ(TfrmAbout::ContactAddress(), "");
    EXPECT_EQ(Control("Label5").Caption, "Pomarelle help");
    EXPECT_EQ(Control("Label6").Caption, "For parents");
    EXPECT_EQ(Control("Label4").Caption, TfrmAbout::MakerLine());

    EXPECT_EQ(Control("Label6").FontColour, 0x0000FFu);
    form.PointerEnter("Label6");
    // Red under the pointer and blue otherwise. The line after this checks that the other link
    // keeps its colour.
    EXPECT_EQ(Control("Label6").FontColour, 0xFF0000u);
    EXPECT_EQ(Control("Label5").FontColour, 0x0000FFu);
    form.PointerLeave("Label6");
    EXPECT_EQ(Control("Label6").FontColour, 0x0000FFu);

    // No help document anywhere: nothing opens, nothing is said.
    form.Click("Label5");
    EXPECT_TRUE(desktop.Documents.empty());
    EXPECT_TRUE(messages.Messages.empty());

    // The path is compared as text, so the "bin/.." part has to stay unresolved.
    const std::string installed = "/opt/pomarelle/bin/../share/pomarelle/quimbly/";
    files.Existing = {installed + "contents.htm", installed + "parents.htm"};
    // Clicked in the opposite order to the file list, so the expected documents also prove which
    // label opens which page.
    form.Click("Label6");
    form.Click("Label5");
    EXPECT_EQ(desktop.Documents,
              (std::vector<std::string>{installed + "parents.htm", installed + "contents.htm"}));
    EXPECT_TRUE(desktop.Addresses.empty());
    EXPECT_FALSE(window.Closed);

    // Plain labels neither change colour nor open anything.
    form.PointerEnter("Label4");
    form.Click("Label4");
    EXPECT_EQ(Control("Label4").FontColour, 0x000000u);
    // Still the two from the links above, so the click on Label4 added none.
    EXPECT_EQ(desktop.Documents.size(), 2u);
}

} // namespace
} // namespace pomarelle::testing

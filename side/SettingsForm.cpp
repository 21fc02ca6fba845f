/*
 * Shows two flags of the shared settings as check boxes and writes them back only on OK. The
 * constructor copies the flags into the boxes, and ticking changes the boxes alone, so Cancel has
 * nothing to undo. OK copies the ticks into the settings, saves them and then closes the window.
 */
#include "side/SettingsForm.h"

#include "engine/Drawing.h"
#include "platform/Texts.h"

namespace pomarelle {

namespace {

TSideControl CheckBox(std::string name, std::string caption, std::int32_t top, std::int32_t width,
                      bool checked) {
    TSideControl box;
    box.Name = std::move(name);
    box.Kind = TControlKind::CheckBox;
    box.Caption = std::move(caption);
    box.Left = 24;
    box.Top = top;
    box.Width = width;
    box.Height = 17;
    box.Bold = true;
    box.PointingHand = true;
    box.Checked = checked;
    box.Background = kPanelFillColour; // the window behind the check boxes
    return box;
}

TSideControl Button(std::string name, std::string caption, std::int32_t left) {
    TSideControl button;
    button.Name = std::move(name);
    button.Kind = TControlKind::PushButton;
    button.Caption = std::move(caption);
    button.Left = left;
    button.Top = 68;
    button.Width = 75;
    button.Height = 25;
    button.Bold = true;
    button.PointingHand = true;
    return button;
}

// A box that is not found counts as not ticked.
bool Ticked(const TSideControl* box) {
    return box != nullptr && box->Checked;
}

} // namespace

TfrmSettings::TfrmSettings(SettingsPorts ports, TSettings& settings, Rect owner)
    : ports_(ports), settings_(settings) {
    AddControl(CheckBox("chkSounds", Tr("Settings", "&Sounds"), 16, 89, settings.stnPlaySounds));
    AddControl(CheckBox("chkShowhints", Tr("Settings", "Show &hints"), 40, 97, settings.stnShowHints));

    // The two buttons centred side by side with a small gap between them.
    TSideControl ok = Button("btnOk", Tr("Buttons", "&OK"), 63);
    TSideControl cancel = Button("btnCancel", Tr("Buttons", "&Cancel"), 159);
    // The pair is centred as one block: 75 + 8 + 75 = 158 wide, so OK starts at (304 - 158) / 2 =
    // 73 and Cancel at 73 + 75 + 8 = 156.
    ok.Left = (kWindowWidth - (ok.Width + kButtonGap + cancel.Width)) / 2;
    cancel.Left = ok.Left + ok.Width + kButtonGap;
    ok.Default = true;
    cancel.Cancel = true;
    // The height follows the buttons, 68 + 25 + 12 = 105, so moving them down makes the window
    // taller.
    const std::int32_t height = ok.Top + ok.Height + 12;
    AddControl(ok);
    AddControl(cancel);

    MakeFrame(std::make_unique<TSideFrame>(
        SideFramePorts{ports.Window, ports.Timer, ports.Messages}, *this, kWindowWidth, height,
        owner, std::vector<TFramePicture>{}));
}

void TfrmSettings::Click(std::string_view name) {
    if (name == "btnOk") {
        // The caller's settings change before the save, so the new flags hold for this run even
        // when the store cannot be written.
        settings_.stnPlaySounds = Ticked(Control("chkSounds"));
        settings_.stnShowHints = Ticked(Control("chkShowhints"));
        SaveSettings(settings_, ports_.Store);
        ports_.Window.Close();
    } else if (name == "btnCancel") {
        ports_.Window.Close();
    }
}

} // namespace pomarelle

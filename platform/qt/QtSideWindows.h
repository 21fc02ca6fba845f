#pragma once

#include <QWidget>

#include "platform/Desktop.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"
#include "platform/SideWindows.h"
#include "platform/Window.h"
#include "side/Settings.h"

namespace pomarelle {

class QtSideWindow;
class TSideForm;

// Opens the About and Settings windows modally over the main window. Each
// opening builds the window and its form afresh and frees both when the
// modal run ends, however it ends.
class QtSideWindows : public ISideWindows {
public:
    QtSideWindows(QWidget& owner, IMessages& messages, IDesktop& desktop, const IFileSystem& files,
                  ISettingsStore& store)
        : owner_(owner), messages_(messages), desktop_(desktop), files_(files), store_(store) {}

    // The settings the Settings window edits: the play form's, which exist
    // only after the play form that takes these windows was made.
    void SetSettings(TSettings& settings) { settings_ = &settings; }

    void ShowAbout() override;
    // Does nothing until SetSettings was given.
    void ShowSettings() override;

private:
    Rect OwnerRect() const;
    static void Run(QtSideWindow& window, TSideForm& form);

    QWidget& owner_;
    IMessages& messages_;
    IDesktop& desktop_;
    const IFileSystem& files_;
    ISettingsStore& store_;
    TSettings* settings_ = nullptr;
};

} // namespace pomarelle

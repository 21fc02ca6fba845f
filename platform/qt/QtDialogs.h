#pragma once

#include <QString>
#include <QWidget>

#include "platform/Dialogs.h"
#include "platform/qt/PrintDevice.h"

namespace pomarelle {

// The save, open and print dialogs of the play window. Within one run the
// save dialog comes back with the name and file type chosen last.
class QtDialogs : public IDialogs {
public:
    QtDialogs(IPrintDevice& printer, QWidget* parent);

    void SetInitialFolder(const std::string& folder) override;
    std::optional<SaveChoice> AskSaveFile() override;
    std::optional<std::string> AskOpenFile() override;
    bool AskPrint() override;

private:
    IPrintDevice& printer_;
    QWidget* parent_;
    QString folder_;
    QString lastName_ = QStringLiteral("quimbly");
    int lastType_ = 1;
};

} // namespace pomarelle

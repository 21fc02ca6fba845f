#include "platform/qt/QtDialogs.h"

#include <array>

#include <QFileDialog>
#include <QPrintDialog>

namespace pomarelle {

namespace {

struct FileType {
    const char* Shown;
    const char* Suffix;
};

// In the order of their type index. Qt reads the pattern from the parentheses;
// HideNameFilterDetails shows the names alone.
constexpr std::array<FileType, 3> kSaveTypes{{
    {"Save data - *.vmq", "vmq"},
    {"Save as picter - *.bmp", "bmp"},
    {"Save a fruit - *.bmp", "bmp"},
}};

QString Filter(const FileType& type) {
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromLatin1(type.Shown), QString::fromLatin1(type.Suffix));
}

void UseOwnDialog(QFileDialog& dialog) {
    // The desktop's own dialogs do not reliably keep filters and suffixes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
}

} // namespace

QtDialogs::QtDialogs(QPrinter& printer, QWidget* parent) : printer_(printer), parent_(parent) {}

void QtDialogs::SetInitialFolder(const std::string& folder) {
    folder_ = QString::fromStdString(folder);
}

std::optional<SaveChoice> QtDialogs::AskSaveFile() {
    QFileDialog dialog(parent_);
    UseOwnDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : kSaveTypes) {
        filters << Filter(type);
    }
    dialog.setNameFilters(filters);
    dialog.setDirectory(folder_);
    dialog.selectNameFilter(filters[lastType_ - 1]);
    dialog.setDefaultSuffix(QString::fromLatin1(kSaveTypes[lastType_ - 1].Suffix));
    dialog.selectFile(lastName_);
    // Qt keeps one default suffix whatever the filter; a name typed without
    // an extension must receive the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters](const QString& filter) {
                         const auto index = filters.indexOf(filter);
                         if (index >= 0) {
                             dialog.setDefaultSuffix(QString::fromLatin1(kSaveTypes[index].Suffix));
                         }
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const auto index = filters.indexOf(dialog.selectedNameFilter());
    lastType_ = index >= 0 ? int(index) + 1 : 1;
    lastName_ = dialog.selectedFiles().first();
    return SaveChoice{lastName_.toStdString(), lastType_};
}

std::optional<std::string> QtDialogs::AskOpenFile() {
    QFileDialog dialog(parent_);
    UseOwnDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("data - *.vmq (*.vmq)"));
    dialog.setDefaultSuffix(QStringLiteral("vmq"));
    dialog.setDirectory(folder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first().toStdString();
}

bool QtDialogs::AskPrint() {
    QPrintDialog dialog(&printer_, parent_);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace pomarelle

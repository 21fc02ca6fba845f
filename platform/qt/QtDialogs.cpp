#include "platform/qt/QtDialogs.h"

#include "platform/qt/DialogFolder.h"

#include <array>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "platform/qt/OverrideCursorPause.h"

namespace pomarelle {

namespace {

struct FileType {
    const char* Shown; // English; shown in the run's language
    const char* Suffix;
};

// In the order of SaveKind. Qt reads the pattern from the parentheses;
// HideNameFilterDetails shows the names alone.
constexpr std::array<FileType, 5> kSaveTypes{{
    {QT_TRANSLATE_NOOP("Dialogs", "Save data - *.vmq"), "vmq"},
    {QT_TRANSLATE_NOOP("Dialogs", "Save as picter - *.bmp"), "bmp"},
    {QT_TRANSLATE_NOOP("Dialogs", "Save a fruit - *.bmp"), "bmp"},
    {QT_TRANSLATE_NOOP("Dialogs", "Save as picter - *.png"), "png"},
    {QT_TRANSLATE_NOOP("Dialogs", "Save a fruit - *.png"), "png"},
}};

QString Shown(const FileType& type) {
    return QCoreApplication::translate("Dialogs", type.Shown);
}

QString Filter(const FileType& type) {
    return QStringLiteral("%1 (*.%2)").arg(Shown(type), QString::fromLatin1(type.Suffix));
}

// The type index (0-based) of a filter as the dialog reports it: with the
// details hidden Qt gives back the shown name, not the whole filter.
int SaveTypeOf(const QString& filter) {
    for (std::size_t i = 0; i < kSaveTypes.size(); ++i) {
        if (filter == Shown(kSaveTypes[i]) || filter == Filter(kSaveTypes[i])) {
            return int(i);
        }
    }
    return -1;
}

// Qt 6.4's selectNameFilter() looks a filter up by its first pattern when the
// details are hidden, which finds nothing; choose the entry in the dialog's
// type list itself, as the user would, so that the dialog applies it.
void SelectSaveType(QFileDialog& dialog, int index) {
    const QString shown = Shown(kSaveTypes[index]);
    dialog.selectNameFilter(Filter(kSaveTypes[index]));
    if (dialog.selectedNameFilter() == shown) {
        return;
    }
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        const int entry = types->findText(shown);
        if (entry >= 0) {
            types->setCurrentIndex(entry);
            QMetaObject::invokeMethod(types, "activated", Qt::DirectConnection, Q_ARG(int, entry));
        }
    }
}

// The remembered folder is kept as it is; only where the dialog starts
// avoids folders that cannot be listed safely.
QString StartFolder(const QString& remembered) {
    return QString::fromStdString(
        DialogStartFolder(remembered.toStdString(), QDir::homePath().toStdString()));
}

void UseOwnDialog(QFileDialog& dialog) {
    // The desktop's own dialogs do not reliably keep filters and suffixes.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
}

} // namespace

QtDialogs::QtDialogs(IPrintDevice& printer, QWidget* parent) : printer_(printer), parent_(parent) {}

void QtDialogs::SetInitialFolder(const std::string& folder) {
    folder_ = QString::fromStdString(folder);
}

std::optional<SaveChoice> QtDialogs::AskSaveFile() {
    const OverrideCursorPause pause; // outlives the dialog
    QFileDialog dialog(parent_);
    UseOwnDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : kSaveTypes) {
        filters << Filter(type);
    }
    dialog.setNameFilters(filters);
    dialog.setDirectory(StartFolder(folder_));
    SelectSaveType(dialog, lastType_ - 1);
    dialog.setDefaultSuffix(QString::fromLatin1(kSaveTypes[lastType_ - 1].Suffix));
    dialog.selectFile(QString::fromStdString(DialogStartName(lastName_.toStdString())));
    // Qt keeps one default suffix whatever the filter; a name typed without
    // an extension must receive the one of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         const int index = SaveTypeOf(filter);
                         if (index >= 0) {
                             dialog.setDefaultSuffix(QString::fromLatin1(kSaveTypes[index].Suffix));
                         }
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const int index = SaveTypeOf(dialog.selectedNameFilter());
    lastType_ = index >= 0 ? index + 1 : 1;
    lastName_ = dialog.selectedFiles().first();
    return SaveChoice{lastName_.toStdString(), SaveKind(lastType_)};
}

std::optional<std::string> QtDialogs::AskOpenFile() {
    const OverrideCursorPause pause; // outlives the dialog
    QFileDialog dialog(parent_);
    UseOwnDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QCoreApplication::translate("Dialogs", "data - *.vmq") +
                         QStringLiteral(" (*.vmq)"));
    dialog.setDefaultSuffix(QStringLiteral("vmq"));
    dialog.setDirectory(StartFolder(folder_));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first().toStdString();
}

bool QtDialogs::AskPrint() {
    const OverrideCursorPause pause; // outlives the dialog
    return printer_.AskPrint(parent_);
}

} // namespace pomarelle

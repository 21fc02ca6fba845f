#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/GraphicsEx.h"
#include "platform/qt/LazyPrinter.h"
#include "platform/qt/QtPrinter.h"

namespace pomarelle {
namespace {

TEST(QtPrinterTest, PrintsTheBitmapLosslesslyIntoAPdfFile) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("page.pdf");
    auto picture = NewPicter(12, 10, 0x3366CC);
    const auto bitmap = PicterToBitmap(*picture);
    ASSERT_TRUE(bitmap);

    QtPrinter printer;
    printer.PrintToPdf(pdf.toStdString());
    ASSERT_TRUE(printer.Begin());
    EXPECT_GT(printer.PageWidth(), 1000); // device pixels of a high-resolution page
    EXPECT_GT(printer.PageHeight(), printer.PageWidth());
    printer.Draw(*bitmap, printer.PageWidth(), printer.PageHeight() / 2);
    printer.End();

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Image"));
    EXPECT_FALSE(bytes.contains("/DCTDecode")); // no JPEG: the picture stays exact
}

// The test program has no print module beside it: printing is then refused
// without a dialog, and a job that never began draws nothing.
TEST(QtPrinterTest, WithoutThePrintModuleNothingPrints) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("page.pdf");
    auto picture = NewPicter(12, 10, 0x3366CC);
    const auto bitmap = PicterToBitmap(*picture);
    ASSERT_TRUE(bitmap);

    LazyPrinter printer;
    printer.PrintToPdf(pdf.toStdString());
    EXPECT_FALSE(printer.AskPrint(nullptr));
    EXPECT_FALSE(printer.Begin());
    EXPECT_EQ(printer.PageWidth(), 0);
    printer.Draw(*bitmap, 100, 100);
    printer.End();
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace pomarelle

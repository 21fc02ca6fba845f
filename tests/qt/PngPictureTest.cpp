/*
 * Saves a handful of pictures as PNG and as BMP and loads both files with Qt. The writers report
 * trouble through the message list, so that has to be empty before a file is read. The images are
 * then compared with each other, and the PNG also with the picture in memory.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "engine/PictureSamples.h"
#include "engine/formats/BmpFormat.h"
#include "engine/formats/PngFormat.h"
#include "support/FakeMessages.h"
#include "support/ScratchFolder.h"

namespace pomarelle {
namespace {

// Qt's own PNG reader, independent of the writer, reads back exactly the
// picture's pixels, and the same pixels as the BMP of the same picture.
TEST(PngPicture, ReadsBackAsTheSamePixelsAsTheBmp) {
    testing::FakeMessages messages;
    TRGBPicter lemon;
    LoadPicterFromResource(lemon, "ABC1", 1.0, messages);
    ASSERT_TRUE(messages.Messages.empty());
    const auto noise = Noise(37, 9, 5);
    const auto rows = RowsOfEveryKind(37, 12);
    // One pixel is the smallest picture there is.
    const auto dot = NewPicter(1, 1, 0x123456);
    const std::pair<const char*, const TRGBPicter*> pictures[] = {
        {"lemon", &lemon}, {"noise", noise.get()}, {"rows", rows.get()}, {"dot", dot.get()}};

    const testing::ScratchFolder scratch("pomarelle-qt");
    for (const auto& [name, picture] : pictures) {
        const std::string png = (scratch.Path() / (std::string(name) + ".png")).string();
        const std::string bmp = (scratch.Path() / (std::string(name) + ".bmp")).string();
        SavePicterToPng(*picture, png, messages);
        SavePicterToBmp(*picture, bmp, messages);
        ASSERT_TRUE(messages.Messages.empty()) << name;

        const QImage fromPng(QString::fromStdString(png), "PNG");
        const QImage fromBmp(QString::fromStdString(bmp), "BMP");
        ASSERT_FALSE(fromPng.isNull()) << name;
        ASSERT_EQ(fromPng.width(), picture->Width) << name;
        ASSERT_EQ(fromPng.height(), picture->Height) << name;
        EXPECT_FALSE(fromPng.hasAlphaChannel()) << name;
        // The two readers may choose different pixel formats, so both images are converted to one
        // format and the comparison sees just the colours.
        EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32),
                  fromBmp.convertToFormat(QImage::Format_RGB32))
            << name;
        // Wrong pixels are counted, so a bad picture gives one failure with its extent instead of
        // one for each pixel.
        int wrong = 0;
        for (int y = 0; y < picture->Height; ++y) {
            for (int x = 0; x < picture->Width; ++x) {
                // QImage::pixel puts the alpha in the top byte, so an opaque 0xFF123456 is masked
                // to 0x123456. PicterPixel counts from 1, hence the added ones.
                const QRgb seen = fromPng.pixel(x, y) & 0xFFFFFF;
                wrong += seen != PicterPixel(*picture, x + 1, y + 1);
            }
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

} // namespace
} // namespace pomarelle

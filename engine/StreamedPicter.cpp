#include "engine/StreamedPicter.h"

#include <cstring>
#include <vector>

#include "engine/DataResources.h"
#include "engine/Drawing.h"
#include "engine/Numbers.h"
#include "engine/formats/BmpRowStream.h"
#include "platform/Texts.h"

namespace pomarelle {

namespace {

void ReportLoadFailure(IMessages& messages) {
    messages.ShowMessage(Tr("Messages", "Error loading image"), Tr("Messages", "Error"),
                         MessageIcon::None);
}

// Hands a resource's pages back to the system however its reading ends.
struct ReleasedWhenRead {
    std::span<const std::uint8_t> Bytes;
    ~ReleasedWhenRead() { ReleaseDataResourcePages(Bytes); }
};

} // namespace

void LoadStreamedPicterFromResource(TRGBPicter& picture, std::string_view resourceName,
                                    double scale, IMessages& messages) {
    picture = TRGBPicter{};
    picture.Name = std::string(resourceName);
    const auto resource = FindDataResource(resourceName);
    if (!resource || resource->empty()) {
        ReportLoadFailure(messages);
        return;
    }
    const ReleasedWhenRead release{*resource};
    BmpRowStream rows(*resource);
    if (!rows.Valid()) {
        ReportLoadFailure(messages);
        return;
    }
    // The key colour is the top-left pixel, in the last row stored; passing
    // over every row also proves the stream whole before anything draws
    // from it.
    std::vector<std::uint8_t> row(rows.RowBytes());
    rows.SkipRows(rows.Height() - 1);
    rows.ReadRow(row.data());
    const std::int32_t width = TruncDiv(rows.Width(), scale);
    const std::int32_t height = TruncDiv(rows.Height(), scale);
    if (width <= 0 || height <= 0) {
        return; // smaller than the scale: nothing is left to show
    }
    picture.Width = width;
    picture.Height = height;
    picture.KeyBlue = row[0];
    picture.KeyGreen = row[1];
    picture.KeyRed = row[2];
    picture.StreamedFrom = std::string(resourceName);
}

void DrawStreamedPicter(std::int32_t x, std::int32_t y, const TRGBPicter& source, std::int32_t mode,
                        TRGBPicter& destination, const PixelBox& box) {
    // Nothing of it would land inside the box: no need to inflate it.
    const PixelBox clip = box.Within(PixelBox::Of(destination));
    if (x >= clip.Right || std::int64_t(x) + source.Width <= clip.Left || y >= clip.Bottom ||
        std::int64_t(y) + source.Height <= clip.Top) {
        return;
    }
    const auto resource = FindDataResource(source.StreamedFrom);
    if (!resource || source.Width <= 0 || source.Height <= 0) {
        return;
    }
    const ReleasedWhenRead release{*resource};
    BmpRowStream rows(*resource);
    if (!rows.Valid()) {
        return;
    }
    // One row of the drawn picture, drawn with DrawPicter so that every mode
    // and every clip is the ordinary one. Rows are point-sampled as
    // ResizePicter samples them; where a sample falls outside, black.
    TRGBPicter line;
    line.Width = source.Width;
    line.Height = 1;
    line.KeyRed = source.KeyRed;
    line.KeyGreen = source.KeyGreen;
    line.KeyBlue = source.KeyBlue;
    line.KeyTolerance = source.KeyTolerance;
    line.Pixels.assign(source.RowBytes() + kPicterSpareBytes, 0);
    std::vector<std::uint8_t> fileRow(rows.RowBytes());

    const bool sameSize = source.Width == rows.Width() && source.Height == rows.Height();
    const double ratioY = RatioToDouble(rows.Height(), source.Height);
    const std::vector<std::int32_t> sourceColumn =
        sameSize ? std::vector<std::int32_t>() : SampledColumns(rows.Width(), source.Width);

    // File rows come bottom first; the drawn rows go bottom first too, and
    // each samples a row at or above the one before.
    std::int32_t filledRow = rows.Height() + 1; // 1-based, top first: none yet
    for (std::int32_t r = source.Height; r >= 1; --r) {
        // Rows below the box draw nothing; the file rows they would have
        // sampled are read on the way to the next drawn one.
        const std::int64_t top = std::int64_t(y) + r - 1;
        if (top >= clip.Bottom) {
            continue;
        }
        if (top < clip.Top) {
            break;
        }
        const std::int32_t sy = sameSize ? r : SamplePosition(r, ratioY);
        if (sy < 1 || sy > rows.Height()) {
            std::memset(line.Pixels.data(), 0, line.RowBytes());
        } else {
            while (filledRow > sy) {
                rows.ReadRow(fileRow.data());
                --filledRow;
            }
            if (sameSize) {
                std::memcpy(line.Pixels.data(), fileRow.data(), line.RowBytes());
            } else {
                std::uint8_t* out = line.Pixels.data();
                for (std::int32_t c = 0; c < source.Width; ++c, out += 3) {
                    const std::int32_t offset = sourceColumn[std::size_t(c)];
                    if (offset >= 0) {
                        std::memcpy(out, fileRow.data() + offset, 3);
                    } else {
                        std::memset(out, 0, 3);
                    }
                }
            }
        }
        DrawPicterInBox(x, std::int32_t(top), line, mode, destination, clip);
    }
}

} // namespace pomarelle

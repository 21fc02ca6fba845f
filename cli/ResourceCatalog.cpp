/*
 * Sorts the program's built-in resources into kinds and turns them into file contents. Classify
 * tries the layout names first, then the sound header, the cursor decoder and the picture loader,
 * and leaves the rest as plain data. Entries carry no resource bytes, so ExtractedContent fetches
 * each resource again by name and converts it according to the kind found earlier.
 * ExtractedFileName switches on the same kind, and the two must agree for an extension to match
 * its content.
 */
#include "cli/ResourceCatalog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <stdexcept>

#include "cli/MessageLines.h"
#include "engine/DataResources.h"
#include "engine/RGBPicter.h"
#include "engine/Zlib.h"
#include "engine/formats/BmpFormat.h"
#include "engine/formats/CursorImage.h"
#include "play/LayoutLoader.h"

namespace pomarelle::cli {

namespace {

// The largest built-in picture inflates to a little over a megabyte.
constexpr std::size_t kMaxPictureBytes = std::size_t(64) << 20;

// Only the given name is lowered, so the table entries must stay in lower case: "ZZS" matches
// "zzs". The size test comes first because the comparison reads as many characters of the name as
// the table entry has.
bool IsLayoutName(std::string_view name) {
    constexpr std::array<std::string_view, 3> kTables = {"zzs", "zzx", "zzq"};
    return std::any_of(kTables.begin(), kTables.end(), [&](std::string_view t) {
        return t.size() == name.size() &&
               std::equal(t.begin(), t.end(), name.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
    // The size test keeps memcmp from reading past the end of short data.
    return bytes.size() >= prefix.size() &&
           std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

// Inflates the whole resource just to look at its first two bytes. An exception on the way means
// "not a picture" here rather than an error.
bool InflatesToBmp(std::span<const std::uint8_t> bytes) {
    try {
        const std::vector<std::uint8_t> inflated = InflateWhole(bytes, kMaxPictureBytes);
        return StartsWith(inflated, "BM");
    } catch (const std::exception&) {
        return false;
    }
}

// Loads a picture as the program does at scale 1; false when the loader
// refuses it.
bool LoadPicture(std::string_view name, TRGBPicter& picture) {
    TMessageLines messages;
    try {
        LoadPicterFromResource(picture, name, 1.0, messages);
    } catch (const std::exception&) {
        return false;
    }
    // A load can fail through a message as well as an exception, so the collected lines are
    // checked too, and a picture without area is refused.
    return messages.Lines().empty() && picture.Width > 0 && picture.Height > 0;
}

TResourceEntry Classify(const DataResource& resource) {
    TResourceEntry entry;
    entry.Name = std::string(resource.Name);
    entry.Bytes = resource.Bytes.size();
    const auto bytes = resource.Bytes;
    if (IsLayoutName(resource.Name)) {
        entry.Kind = ResourceKind::Layout;
    } else if (StartsWith(bytes, "RIFF") && bytes.size() >= 12 &&
               std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
        // The "WAVE" tag fills bytes 8 to 11, hence the minimum of 12 bytes before it is compared.
        entry.Kind = ResourceKind::Sound;
    } else if (DecodeCursorImage(bytes)) {
        entry.Kind = ResourceKind::Cursor;
    } else if (TRGBPicter picture; InflatesToBmp(bytes) && LoadPicture(resource.Name, picture)) {
        // The loader runs only on data already known to inflate to a bitmap. The picture declared
        // in the condition is still in scope here, so its size and key colour need no second load.
        entry.Kind = ResourceKind::Picture;
        entry.Width = picture.Width;
        entry.Height = picture.Height;
        entry.KeyRed = picture.KeyRed;
        entry.KeyGreen = picture.KeyGreen;
        entry.KeyBlue = picture.KeyBlue;
    }
    return entry;
}

} // namespace

std::vector<TResourceEntry> CatalogResources() {
    std::vector<TResourceEntry> entries;
    for (const DataResource& r : DataResourceTable()) {
        entries.push_back(Classify(r));
    }
    return entries;
}

std::string_view KindName(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Picture:
        return "picture";
    case ResourceKind::Sound:
        return "sound";
    case ResourceKind::Layout:
        return "layout";
    case ResourceKind::Cursor:
        return "cursor";
    case ResourceKind::Data:
        break;
    }
    return "data";
}

std::string ExtractedFileName(const TResourceEntry& entry) {
    switch (entry.Kind) {
    case ResourceKind::Picture:
        return entry.Name + ".bmp";
    case ResourceKind::Sound:
        return entry.Name + ".wav";
    case ResourceKind::Layout:
        return entry.Name + ".txt";
    case ResourceKind::Cursor:
        // Cursors are written as PAM images, not in their stored form, and the extension follows
        // that.
        return entry.Name + ".pam";
    case ResourceKind::Data:
        break;
    }
    return entry.Name + ".bin";
}

std::vector<std::uint8_t> ExtractedContent(const TResourceEntry& entry) {
    switch (entry.Kind) {
    case ResourceKind::Picture: {
        // Loaded afresh because the entry keeps only the size and key colour, not the pixels.
        TRGBPicter picture;
        if (!LoadPicture(entry.Name, picture)) {
            throw std::runtime_error(entry.Name + ": the picture no longer loads");
        }
        return EncodeBmp(picture);
    }
    case ResourceKind::Cursor: {
        const auto bytes = FindDataResource(entry.Name);
        // A missing resource and one that does not decode both end as an empty optional, so one
        // test covers both.
        const auto cursor = bytes ? DecodeCursorImage(*bytes) : std::nullopt;
        if (!cursor) {
            throw std::runtime_error(entry.Name + ": the cursor no longer decodes");
        }
        return EncodeCursorPam(*cursor);
    }
    case ResourceKind::Layout: {
        const std::string text = LayoutText(entry.Name);
        return {text.begin(), text.end()};
    }
    default:
        break;
    }
    // Sounds and plain data are copied as stored; a name that is not found gives empty content
    // instead of an exception.
    const auto bytes = FindDataResource(entry.Name);
    if (!bytes) {
        return {};
    }
    return {bytes->begin(), bytes->end()};
}

} // namespace pomarelle::cli

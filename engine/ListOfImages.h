#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/KeyRuns.h"
#include "engine/RGBPicter.h"
#include "platform/Messages.h"

namespace pomarelle {

// A picture index outside its list: an error that ends the command that met
// it and reaches the general error report.
class PictureIndexError : public std::out_of_range {
public:
    explicit PictureIndexError(std::int32_t index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};

// Owns every picture of one window and hands out indices for them. Slots are
// only ever appended, so an index stays valid for the list's life.
class TListOfImages {
public:
    explicit TListOfImages(IMessages& messages) : messages_(messages) {}
    TListOfImages(const TListOfImages&) = delete;
    TListOfImages& operator=(const TListOfImages&) = delete;
    virtual ~TListOfImages() = default;

    // Design units per screen pixel; every picture loaded is shrunk by it.
    double Scale = 1.0;

    // Loads the named picture into a new slot, or into the given picture
    // (which keeps its own slot). Returns the index of the last slot, or -1
    // for an empty name. A failed load keeps its slot.
    std::int32_t LoadImage(TRGBPicter* picture, std::string_view resourceName);
    std::int32_t LoadImage(std::string_view resourceName) {
        return LoadImage(nullptr, resourceName);
    }

    // The same for a streamed picture (see StreamedPicter.h): its size and
    // key colour, but no pixels.
    std::int32_t LoadStreamedImage(TRGBPicter* picture, std::string_view resourceName);
    std::int32_t LoadStreamedImage(std::string_view resourceName) {
        return LoadStreamedImage(nullptr, resourceName);
    }

    // A slot for the named picture that is loaded the first time the slot is
    // asked for, at the scale of now: looks shown only under the pointer cost
    // nothing until then. -1 for an empty name.
    std::int32_t ReserveImage(std::string_view resourceName);

    // Appends a blank picture of that colour, never scaled; -1 when it cannot be made.
    std::int32_t AddBlank(std::int32_t width, std::int32_t height, PackedColor colour);

    // The picture at an index, loaded now if it was only reserved; throws
    // PictureIndexError outside the list.
    const TRGBPicter& Item(std::int32_t index) const;
    // The same picture, to be changed or loaded again in place: what was
    // found in it before (its key runs) is forgotten.
    TRGBPicter& Change(std::int32_t index);
    std::int32_t Count() const { return std::int32_t(items_.size()); }

    // The key runs of the picture at an index, found the first time they are
    // asked for and forgotten whenever the picture may change (Change, a
    // load); none for a picture without pixels or size.
    const TKeyRuns* KeyRunsOf(std::int32_t index) const;

    // Whether the 1-based pixel (x, y) of the picture is outside its key colour.
    static bool IsOpaqueAt(const TRGBPicter& picture, std::int32_t x, std::int32_t y);

    IMessages& Messages() { return messages_; }

private:
    using Loader = void (*)(TRGBPicter&, std::string_view, double, IMessages&);
    std::int32_t Load(TRGBPicter* picture, std::string_view resourceName, Loader loader);

    // One picture and what is kept beside it.
    struct Slot {
        PicterPtr Picture;
        // The scale a reserved picture is loaded at; 0 once it is loaded.
        // Loading it changes nothing an index or a size told before.
        mutable double ReservedScale = 0.0;
        mutable std::unique_ptr<const TKeyRuns> Runs;
    };
    // Appends a slot for the picture; returns its index.
    std::int32_t Append(PicterPtr picture, double reservedScale);
    // The slot at an index, its reserved picture loaded; throws
    // PictureIndexError outside the list.
    const Slot& Loaded(std::int32_t index) const;

    IMessages& messages_;
    std::vector<Slot> items_;
};

} // namespace pomarelle

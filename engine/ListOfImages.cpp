/*
 * Keeps pictures in append-only slots and loads them at once or on first use. Item, Change and
 * KeyRunsOf all reach a slot through Loaded, which checks the index and carries out a postponed
 * load. Key runs are cached beside the picture, and both Change and a load into an existing
 * picture drop them, so runs are never older than the last such call.
 */
#include "engine/ListOfImages.h"

#include <cstdlib>

#include "engine/StreamedPicter.h"

namespace pomarelle {

std::int32_t TListOfImages::LoadImage(TRGBPicter* picture, std::string_view resourceName) {
    return Load(picture, resourceName, LoadPicterFromResource);
}

std::int32_t TListOfImages::LoadStreamedImage(TRGBPicter* picture, std::string_view resourceName) {
    return Load(picture, resourceName, LoadStreamedPicterFromResource);
}

std::int32_t TListOfImages::Load(TRGBPicter* picture, std::string_view resourceName,
                                 Loader loader) {
    if (resourceName.empty()) {
        return -1;
    }
    if (picture == nullptr) {
        // The slot exists before the loader runs, so a failed load still leaves an index behind;
        // 0.0 marks it as not reserved.
        Append(std::make_unique<TRGBPicter>(), 0.0);
        picture = items_.back().Picture.get();
    } else {
        for (const Slot& slot : items_) {
            if (slot.Picture.get() == picture) {
                slot.Runs.reset(); // loaded again in place
            }
        }
    }
    picture->Name = std::string(resourceName);
    loader(*picture, resourceName, Scale, messages_);
    // Reloading in place also gives the last index: with five slots, loading into the picture at
    // index 2 returns 4.
    return Count() - 1;
}

std::int32_t TListOfImages::ReserveImage(std::string_view resourceName) {
    if (resourceName.empty()) {
        return -1;
    }
    auto picture = std::make_unique<TRGBPicter>();
    picture->Name = std::string(resourceName);
    return Append(std::move(picture), Scale);
}

std::int32_t TListOfImages::AddBlank(std::int32_t width, std::int32_t height, PackedColor colour) {
    PicterPtr picture = NewPicter(width, height, colour);
    return picture ? Append(std::move(picture), 0.0) : -1;
}

std::int32_t TListOfImages::Append(PicterPtr picture, double reservedScale) {
    // Growing the vector moves the slots, so a Slot reference lasts only until the next append;
    // the pictures are held by pointer and stay where they are.
    items_.push_back(Slot{std::move(picture), reservedScale, nullptr});
    return Count() - 1;
}

const TListOfImages::Slot& TListOfImages::Loaded(std::int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw PictureIndexError(index);
    }
    const Slot& slot = items_[std::size_t(index)];
    if (slot.ReservedScale != 0.0) {
        const double at = slot.ReservedScale;
        // Cleared before the load, so an exception from it does not make the next call try again.
        slot.ReservedScale = 0.0; // a failed load reports once and keeps its empty picture
        LoadPicterFromResource(*slot.Picture, std::string(slot.Picture->Name), at, messages_);
    }
    return slot;
}

TRGBPicter& TListOfImages::Change(std::int32_t index) {
    const Slot& slot = Loaded(index);
    slot.Runs.reset(); // the caller may change the picture
    return *slot.Picture;
}

const TRGBPicter& TListOfImages::Item(std::int32_t index) const {
    return *Loaded(index).Picture;
}

const TKeyRuns* TListOfImages::KeyRunsOf(std::int32_t index) const {
    const Slot& slot = Loaded(index);
    const TRGBPicter& picture = *slot.Picture;
    if (picture.Pixels.empty() || picture.Width <= 0 || picture.Height <= 0) {
        return nullptr;
    }
    // The pointer handed out dies with the next Change or load of this picture.
    if (!slot.Runs) {
        slot.Runs = std::make_unique<const TKeyRuns>(picture);
    }
    return slot.Runs.get();
}

bool TListOfImages::IsOpaqueAt(const TRGBPicter& picture, std::int32_t x, std::int32_t y) {
    if (x < 1 || y < 1 || x > picture.Width || y > picture.Height) {
        return false;
    }
    const PackedColor c = PicterPixel(picture, x, y);
    const std::int32_t red = std::int32_t(c >> 16 & 0xFF);
    const std::int32_t green = std::int32_t(c >> 8 & 0xFF);
    const std::int32_t blue = std::int32_t(c & 0xFF);
    const std::int32_t tol = picture.KeyTolerance;
    // Keyed needs all three channels within the tolerance: with key red 200 and tolerance 10, red
    // 190 can still be keyed, 189 cannot.
    const bool keyed = std::abs(red - picture.KeyRed) <= tol &&
                       std::abs(green - picture.KeyGreen) <= tol &&
                       std::abs(blue - picture.KeyBlue) <= tol;
    return !keyed;
}

} // namespace pomarelle

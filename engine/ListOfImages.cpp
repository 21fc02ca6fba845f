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
        items_.push_back(std::make_unique<TRGBPicter>());
        picture = items_.back().get();
    }
    picture->Name = std::string(resourceName);
    reservedScale_.resize(items_.size(), 0.0);
    runs_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == picture) {
            runs_[i].reset(); // loaded again in place
        }
    }
    loader(*picture, resourceName, Scale, messages_);
    return Count() - 1;
}

std::int32_t TListOfImages::ReserveImage(std::string_view resourceName) {
    if (resourceName.empty()) {
        return -1;
    }
    items_.push_back(std::make_unique<TRGBPicter>());
    items_.back()->Name = std::string(resourceName);
    reservedScale_.resize(items_.size(), 0.0);
    runs_.resize(items_.size());
    reservedScale_.back() = Scale;
    return Count() - 1;
}

void TListOfImages::LoadReserved(std::int32_t index) const {
    double& scale = reservedScale_[std::size_t(index)];
    if (scale == 0.0) {
        return;
    }
    const double at = scale;
    scale = 0.0; // a failed load reports once and keeps its empty picture
    TRGBPicter& picture = *items_[std::size_t(index)];
    LoadPicterFromResource(picture, std::string(picture.Name), at, messages_);
}

std::int32_t TListOfImages::AddBlank(std::int32_t width, std::int32_t height, PackedColor colour) {
    PicterPtr picture = NewPicter(width, height, colour);
    if (!picture) {
        return -1;
    }
    items_.push_back(std::move(picture));
    reservedScale_.resize(items_.size(), 0.0);
    runs_.resize(items_.size());
    return Count() - 1;
}

TRGBPicter& TListOfImages::Change(std::int32_t index) {
    if (index < 0 || index >= Count()) {
        throw PictureIndexError(index);
    }
    LoadReserved(index);
    runs_[std::size_t(index)].reset(); // the caller may change the picture
    return *items_[std::size_t(index)];
}

const TRGBPicter& TListOfImages::Item(std::int32_t index) const {
    if (index < 0 || index >= Count()) {
        throw PictureIndexError(index);
    }
    LoadReserved(index);
    return *items_[std::size_t(index)];
}

const TKeyRuns* TListOfImages::KeyRunsOf(std::int32_t index) const {
    const TRGBPicter& picture = Item(index);
    if (picture.Pixels.empty() || picture.Width <= 0 || picture.Height <= 0) {
        return nullptr;
    }
    std::unique_ptr<const TKeyRuns>& runs = runs_[std::size_t(index)];
    if (!runs) {
        runs = std::make_unique<const TKeyRuns>(picture);
    }
    return runs.get();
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
    const bool keyed = std::abs(red - picture.KeyRed) <= tol &&
                       std::abs(green - picture.KeyGreen) <= tol &&
                       std::abs(blue - picture.KeyBlue) <= tol;
    return !keyed;
}

} // namespace pomarelle

#pragma once

#include <cstdint>
#include <vector>

#include "engine/Drawing.h"
#include "engine/RGBPicter.h"

namespace pomarelle {

// Where a keyed picture is not its key colour: for every row, the runs of
// pixels it shows. Drawing a picture keyed by its runs copies each run whole
// instead of testing every pixel against the key on every draw, which is
// what a sticker dragged over the stage costs each frame.
class TKeyRuns {
public:
    // The runs of a picture's pixels as they are now; a picture without
    // pixels (streamed) has none.
    explicit TKeyRuns(const TRGBPicter& picture);

    // Draws the picture keyed, as DrawPicterInBox with dmKeyed would: the
    // picture must be the one the runs were found in, unchanged since.
    void Draw(std::int32_t x, std::int32_t y, const TRGBPicter& picture, TRGBPicter& destination,
              const PixelBox& box) const;

private:
    struct Run {
        std::uint16_t From; // first pixel shown
        std::uint16_t To;   // one past the last
    };
    std::vector<std::uint32_t> rowFirst_; // index of each row's first run; one more at the end
    std::vector<Run> runs_;
};

} // namespace pomarelle

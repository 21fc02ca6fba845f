#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pomarelle {

// Inflates chosen zlib blocks on worker threads while the program goes on
// with other work, so that decoding the pictures of the first frame overlaps
// the toolkit's own start. TInflatedResource and BmpRowStream take the bytes
// ready instead of inflating a prefetched block again; a block the workers
// could not inflate is inflated as usual, with its usual error. The bytes are
// held until Release, which the program calls once its first frame is shown.
class InflatePrefetch {
public:
    // Starts inflating the blocks, in the order given (put first what is
    // asked for first). Replaces an earlier prefetch.
    static void Start(std::vector<std::span<const std::uint8_t>> blocks);

    // The inflated bytes of exactly this block, waiting for the workers to
    // reach it; null when it is not prefetched or could not be inflated. The
    // bytes stay valid until Release.
    static const std::vector<std::uint8_t>* Find(std::span<const std::uint8_t> block);

    // Stops the workers and frees every inflated block.
    static void Release();
};

} // namespace pomarelle

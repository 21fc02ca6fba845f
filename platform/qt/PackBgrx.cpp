#include "platform/qt/PackBgrx.h"

#include <initializer_list>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define POMARELLE_PACK_SSSE3 1
#endif

namespace pomarelle {

namespace {

void PackRowPlain(const std::uint8_t* in, int width, std::uint32_t* out) {
    for (int x = 0; x < width; ++x, in += 3) {
        out[x] = std::uint32_t(in[0]) | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16;
    }
}

void PackPlain(const std::uint8_t* first, std::size_t stride, int width, int rows,
               std::uint32_t* out) {
    for (int y = 0; y < rows; ++y, first += stride, out += width) {
        PackRowPlain(first, width, out);
    }
}

#ifdef POMARELLE_PACK_SSSE3
// Four pixels a step with one byte shuffle: a 16-byte load holds them in its
// first 12 bytes. A load must stay inside the row, so each step needs six
// pixels ahead (16 bytes) and the last few go the plain way.
__attribute__((target("ssse3"))) void PackShuffled(const std::uint8_t* first, std::size_t stride,
                                                   int width, int rows, std::uint32_t* out) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    for (int y = 0; y < rows; ++y, first += stride, out += width) {
        const std::uint8_t* in = first;
        int x = 0;
        for (; x + 6 <= width; x += 4, in += 12) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_shuffle_epi8(pixels, spread));
        }
        PackRowPlain(in, width - x, out + x);
    }
}

// Eight pixels a step: the two halves of a 256-bit register are loaded from
// 12 bytes apart and shuffled each as above.
__attribute__((target("avx2"))) void PackShuffledWide(const std::uint8_t* first, std::size_t stride,
                                                      int width, int rows, std::uint32_t* out) {
    const __m256i spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    for (int y = 0; y < rows; ++y, first += stride, out += width) {
        const std::uint8_t* in = first;
        int x = 0;
        for (; x + 10 <= width; x += 8, in += 24) {
            const __m256i pixels = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(in + 12),
                                                       reinterpret_cast<const __m128i*>(in));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x),
                                _mm256_shuffle_epi8(pixels, spread));
        }
        PackRowPlain(in, width - x, out + x);
    }
}
#endif

using PackFunction = void (*)(const std::uint8_t*, std::size_t, int, int, std::uint32_t*);

// The function of a way, or null where the processor lacks it.
PackFunction FunctionOf(PackWay way) {
    switch (way) {
    case PackWay::Plain:
        return PackPlain;
#ifdef POMARELLE_PACK_SSSE3
    case PackWay::Shuffled:
        return __builtin_cpu_supports("ssse3") ? PackShuffled : nullptr;
    case PackWay::Wide:
        return __builtin_cpu_supports("avx2") ? PackShuffledWide : nullptr;
#endif
    default:
        return nullptr;
    }
}

PackFunction ChoosePack() {
    for (const PackWay way : {PackWay::Wide, PackWay::Shuffled}) {
        if (const PackFunction pack = FunctionOf(way)) {
            return pack;
        }
    }
    return PackPlain;
}

} // namespace

void PackBgrx(const std::uint8_t* first, std::size_t stride, int width, int rows,
              std::uint32_t* out) {
    static const PackFunction pack = ChoosePack();
    if (width > 0 && rows > 0) {
        pack(first, stride, width, rows, out);
    }
}

bool PackBgrxThe(PackWay way, const std::uint8_t* first, std::size_t stride, int width, int rows,
                 std::uint32_t* out) {
    const PackFunction pack = FunctionOf(way);
    if (pack == nullptr) {
        return false;
    }
    if (width > 0 && rows > 0) {
        pack(first, stride, width, rows, out);
    }
    return true;
}

} // namespace pomarelle

/*
 * Blends colours and pictures straight into the memory of 32-bit surfaces. BlendFill and BlendOnto
 * check the format, cut the rectangle to the clip and the surface, then hand it row by row to
 * FillRow or BlendRow. With SSE2 these take four pixels at a time and leave the remainder to a
 * scalar loop; both paths must round alike, or a pixel's colour would depend on its column. The
 * copy divides by 256 with a shift while the fill divides by 255 exactly, so the two kinds of
 * arithmetic are not interchangeable. Neither function locks a surface: the caller must have the
 * pixels accessible.
 */
#include "platform/window/DirectBlend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::window {
namespace {

// One pixel: each colour channel c becomes (c_src * a >> 8) + (c_dst * (255 - a) >> 8), the alpha
// (255 * a >> 8) + (a_dst * (255 - a) >> 8); a wholly transparent pixel keeps the target's, an opaque one
// replaces it. Red and blue are worked out together, their products being apart by 16 bits.
inline std::uint32_t Blend(std::uint32_t source, std::uint32_t target) {
    const std::uint32_t alpha = source >> 24;
    const std::uint32_t rest = 255 - alpha;
    // The inner masks drop what each product spills into its neighbour's bits. The sums cannot
    // carry, as the two weights add up to 255: white at alpha 128 over white gives 127 + 126 = 253
    // in each channel.
    const std::uint32_t redBlue =
        (((source & 0xff00ffu) * alpha) >> 8 & 0xff00ffu) + (((target & 0xff00ffu) * rest) >> 8 & 0xff00ffu);
    const std::uint32_t green =
        ((((source >> 8) & 0xffu) * alpha) >> 8) + ((((target >> 8) & 0xffu) * rest) >> 8);
    const std::uint32_t opacity = ((255u * alpha) >> 8) + (((target >> 24) * rest) >> 8);
    const std::uint32_t mixed = (opacity << 24) | redBlue | (green << 8);
    // The two ends need their own cases because the shift loses a step: at alpha 255 a channel of
    // 255 would come out as 255 * 255 >> 8 = 254, and at alpha 0 the target would darken the same
    // way.
    return alpha == 0 ? target : alpha == 255 ? source : mixed;
}

#if defined(__SSE2__)
// Four pixels at once, as Blend(): each channel a 16-bit lane, the source's alpha taken as 255 so that the
// same products give the alpha.
inline __m128i Blend4(__m128i source, __m128i target) {
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i alphas = _mm_srli_epi32(source, 24);
    const __m128i clear = _mm_cmpeq_epi32(alphas, _mm_setzero_si128());
    const __m128i opaque = _mm_cmpeq_epi32(alphas, _mm_set1_epi32(255));
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // Each pixel's alpha in all four of its lanes.
    const __m128i spread = _mm_or_si128(alphas, _mm_slli_epi32(alphas, 16));
    const __m128i alphaLow = _mm_unpacklo_epi32(spread, spread);
    const __m128i alphaHigh = _mm_unpackhi_epi32(spread, spread);
    const __m128i from = _mm_or_si128(source, alphaBits);
    // The largest product, 255 * 255 = 65025, fits an unsigned 16-bit lane, so the low half of the
    // multiplication is all of it. The shift must be the logical one, as such a product has its
    // top bit set.
    const auto half = [&](__m128i s, __m128i d, __m128i a) {
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
    };
    const __m128i low = half(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(target, zero), alphaLow);
    const __m128i high = half(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(target, zero), alphaHigh);
    __m128i mixed = _mm_packus_epi16(low, high);
    // Masks stand in for the scalar version's choice: opaque pixels take the source, then clear
    // ones the target, and the others keep the mix.
    mixed = _mm_or_si128(_mm_and_si128(opaque, source), _mm_andnot_si128(opaque, mixed));
    return _mm_or_si128(_mm_and_si128(clear, target), _mm_andnot_si128(clear, mixed));
}
#endif

// A row of `count` pixels blended onto `out`.
void BlendRow(const std::uint32_t* in, std::uint32_t* out, int count) {
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= count; x += 4) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i alphas = _mm_srli_epi32(source, 24);
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_setzero_si128()));
        // All 16 byte flags set means four clear pixels: the target is neither read nor written.
        if (clear == 0xffff) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(255))) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), source);
            continue;
        }
        auto* at = reinterpret_cast<__m128i*>(out + x);
        _mm_storeu_si128(at, Blend4(source, _mm_loadu_si128(at)));
    }
#endif
    // The last pixels, up to three after the SSE2 loop, or the whole row without it.
    for (; x < count; ++x) out[x] = Blend(in[x], out[x]);
}

// value * by / 255, rounded down, for value and by up to 255: exact, without a division.
inline std::uint32_t Times(std::uint32_t value, std::uint32_t by) {
    // The added 1 makes exact multiples come out right: 255 * 255 gives 65026 + 254 = 65280, and
    // >> 8 that is 255, where without it the result would be 254.
    const std::uint32_t product = value * by + 1;
    return (product + (product >> 8)) >> 8;
}

// A row of `count` pixels under a colour: each channel becomes `added`'s plus the pixel's times `rest` / 255.
void FillRow(std::uint32_t* out, int count, std::uint32_t added, std::uint32_t rest) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i plus = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(added)), zero);
    const __m128i by = _mm_set1_epi16(static_cast<short>(rest));
    const __m128i one = _mm_set1_epi16(1);
    // Times() on eight lanes, then the colour's share added. The largest intermediate value is
    // 65280, so nothing overflows 16 bits.
    const auto half = [&](__m128i d) {
        const __m128i product = _mm_add_epi16(_mm_mullo_epi16(d, by), one);
        return _mm_add_epi16(plus, _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8));
    };
    for (; x + 4 <= count; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(out + x);
        const __m128i target = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(half(_mm_unpacklo_epi8(target, zero)),
                                              half(_mm_unpackhi_epi8(target, zero))));
    }
#endif
    for (; x < count; ++x) {
        const std::uint32_t d = out[x];
        std::uint32_t mixed = 0;
        // No channel can carry into the next: BlendFill's `added` is at most alpha in each channel
        // and the scaled pixel at most `rest`, which is 255 - alpha.
        for (int shift = 0; shift < 32; shift += 8)
            mixed |= (((added >> shift) & 0xffu) + Times((d >> shift) & 0xffu, rest)) << shift;
        out[x] = mixed;
    }
}

}  // namespace

bool BlendsInto(const SDL_Surface& target) { return target.format->format == SDL_PIXELFORMAT_ARGB8888; }

bool BlendFill(SDL_Surface& target, const SDL_Rect& rect, Color32 color, const SDL_Rect& clip) {
    if (!BlendsInto(target)) return false;
    const int x0 = std::max({rect.x, clip.x, 0});
    const int y0 = std::max({rect.y, clip.y, 0});
    const int x1 = std::min({rect.x + rect.w, clip.x + clip.w, target.w});
    const int y1 = std::min({rect.y + rect.h, clip.y + clip.h, target.h});
    // Nothing to draw still counts as done; false is kept for a format that cannot be written.
    if (x1 <= x0 || y1 <= y0) return true;
    // The colour's share of each channel; the alpha's is the alpha itself.
    const std::uint32_t alpha = color.a;
    // Worked out once for the whole fill. Red 200 at alpha 128 adds 100; over a target red of 100,
    // which keeps 100 * 127 / 255 = 49, the result is 149.
    const std::uint32_t added =
        (alpha << 24) | (Times(color.r, alpha) << 16) | (Times(color.g, alpha) << 8) | Times(color.b, alpha);
    auto* to = static_cast<std::uint8_t*>(target.pixels);
    for (int y = y0; y < y1; ++y) {
        // The pitch is in bytes and may be more than four times the width, so the row is found on
        // the byte pointer before the cast, and x0 then counts in pixels.
        auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * target.pitch) + x0;
        FillRow(out, x1 - x0, added, 255 - alpha);
    }
    return true;
}

bool BlendOnto(const SDL_Surface& source, SDL_Surface& target, SDL_Point at, const SDL_Rect& clip) {
    if (!BlendsInto(source) || !BlendsInto(target)) return false;
    const int x0 = std::max({at.x, clip.x, 0});
    const int y0 = std::max({at.y, clip.y, 0});
    const int x1 = std::min({at.x + source.w, clip.x + clip.w, target.w});
    const int y1 = std::min({at.y + source.h, clip.y + clip.h, target.h});
    if (x1 <= x0 || y1 <= y0) return true;
    const auto* from = static_cast<const std::uint8_t*>(source.pixels);
    auto* to = static_cast<std::uint8_t*>(target.pixels);
    const int width = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        // The same pixel in the source's own coordinates: with at.x = -3 and x0 = 0 the row is
        // read from column 3.
        const auto* in = reinterpret_cast<const std::uint32_t*>(from + static_cast<std::ptrdiff_t>(y - at.y) *
                                                                           source.pitch) +
                         (x0 - at.x);
        auto* out = reinterpret_cast<std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * target.pitch) + x0;
        BlendRow(in, out, width);
    }
    return true;
}

}  // namespace platform::window

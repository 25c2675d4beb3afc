/*
 * Holds `BlendOnto` and `BlendFill` to the exact pixels of SDL's software renderer, with no
 * tolerance. `FillSweep` paints patterned surfaces, SDL draws on a copy of the target, the
 * function under test blends into the target itself, and the two are compared over their whole
 * area, so a stray write outside the clip also fails. The copy has to be made first, because the
 * blend overwrites the target. The last test covers the pixel formats that are declined.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/window/DirectBlend.h"

namespace platform::window {
namespace {

// SDL surfaces must go back through `SDL_FreeSurface`, so `Pixels` carries this deleter instead of
// the default `delete`.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Pixels = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The format packs a pixel into 32 bits with alpha on top, then red, green and blue; the shifts in
// `FillSweep` depend on that order.
Pixels Argb(int width, int height) {
    return Pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
}

// `pitch` counts bytes and may include padding, so the row offset is added to a byte pointer
// before the cast to pixels. The point must lie inside the surface.
std::uint32_t& At(SDL_Surface& surface, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch)[x];
}

// Every source channel value against a row of target values, for each alpha.
void FillSweep(SDL_Surface& source, SDL_Surface& target, int alphaStep, std::uint8_t targetAlpha) {
    for (int y = 0; y < source.h; ++y) {
        for (int x = 0; x < source.w; ++x) {
            // Alpha is constant along a row and wraps at 256: with a step of 8, row 31 has 248 and
            // row 32 has 0. Colour varies along the row instead: x = 40 gives red 40, green 215
            // and blue 280 & 255 = 24.
            const auto alpha = static_cast<std::uint32_t>((y * alphaStep) & 255);
            const auto value = static_cast<std::uint32_t>(x & 255);
            At(source, x, y) = (alpha << 24) | (value << 16) | ((255 - value) << 8) | ((value * 7) & 255);
        }
    }
    for (int y = 0; y < target.h; ++y) {
        for (int x = 0; x < target.w; ++x) {
            // As 13 is odd, any 256 neighbouring pixels of a row take every value from 0 to 255
            // once, and the `y` term shifts the pattern from row to row.
            const auto value = static_cast<std::uint32_t>((x * 13 + y * 5) & 255);
            At(target, x, y) = (std::uint32_t{targetAlpha} << 24) | ((255 - value) << 16) | (value << 8) |
                               ((value * 3) & 255);
        }
    }
}

// What SDL's software renderer makes of the same copy.
Pixels BySdl(SDL_Surface& source, const SDL_Surface& target, SDL_Point at, const SDL_Rect& clip) {
    Pixels out = Argb(target.w, target.h);
    SDL_BlitSurface(const_cast<SDL_Surface*>(&target), nullptr, out.get(), nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &source);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, &clip);
    // The same size as the source, so the renderer copies without scaling.
    const SDL_Rect where{at.x, at.y, source.w, source.h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    // The renderer may queue its commands; the flush makes it carry them out on `out` before it is
    // destroyed.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    return out;
}

// `at` may lie outside the target. `alphaStep` is the rise in source alpha per row, and
// `targetAlpha` is the same for the whole target. `name` becomes part of the test's name, so it
// must be unique and made of characters GoogleTest accepts there.
struct BlendCase {
    const char* name;
    int width;
    int height;
    SDL_Point at;
    SDL_Rect clip;
    int alphaStep;
    std::uint8_t targetAlpha;
};

class SpriteBlendTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(SpriteBlendTest, MakesTheRenderersPixels) {
    const BlendCase& blend = GetParam();
    Pixels source = Argb(blend.width, blend.height);
    Pixels target = Argb(300, 300);
    ASSERT_TRUE(source && target);
    FillSweep(*source, *target, blend.alphaStep, blend.targetAlpha);
    // A surface with an alpha channel starts in blend mode, in which the copy in `BySdl` would be
    // mixed with the cleared surface. With NONE the pixels are carried over unchanged, alpha
    // included.
    SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE);
    const Pixels expected = BySdl(*source, *target, blend.at, blend.clip);
    // True means the function did the blend itself; false is its answer for a format it leaves
    // alone.
    ASSERT_TRUE(BlendOnto(*source, *target, blend.at, blend.clip));
    int wrong = 0;
    for (int y = 0; y < target->h; ++y) {
        for (int x = 0; x < target->w; ++x) {
            if (At(*target, x, y) == At(*expected, x, y)) continue;
            // Only the first three differences are printed, since up to 90,000 pixels could
            // differ; the count still takes in the rest.
            if (++wrong <= 3) {
                ADD_FAILURE() << "at " << x << "," << y << std::hex << ": 0x" << At(*target, x, y)
                              << " where SDL makes 0x" << At(*expected, x, y);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// OverTheEdges loses 40 columns on the left and, as 250 + 90 = 340, 40 rows at the bottom. Masked
// leaves 71 x 45 pixels of the sprite. In MaskElsewhere sprite and clip do not meet, so the target
// must stay as it was, yet the call must still return true.
INSTANTIATE_TEST_SUITE_P(
    AlphaSizesAndClips, SpriteBlendTest,
    ::testing::Values(
        // Every alpha against every channel value, on opaque, clear and half-clear targets.
        BlendCase{"AllAlphasOnOpaque", 256, 256, {20, 30}, {0, 0, 300, 300}, 1, 255},
        BlendCase{"AllAlphasOnClear", 256, 256, {0, 0}, {0, 0, 300, 300}, 1, 0},
        BlendCase{"AllAlphasOnHalfClear", 256, 256, {44, 44}, {0, 0, 300, 300}, 1, 128},
        // Narrow and odd sizes (no whole vector of pixels in a row).
        BlendCase{"OnePixel", 1, 1, {5, 5}, {0, 0, 300, 300}, 77, 255},
        BlendCase{"OddWidth", 7, 33, {3, 9}, {0, 0, 300, 300}, 8, 255},
        // Out over the surface's edges and cut by a mask.
        BlendCase{"OverTheEdges", 120, 90, {-40, 250}, {0, 0, 300, 300}, 3, 255},
        BlendCase{"Masked", 200, 200, {50, 50}, {80, 60, 71, 45}, 5, 255},
        BlendCase{"MaskElsewhere", 40, 40, {0, 0}, {100, 100, 50, 50}, 5, 255}),
    [](const ::testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

// Fills of every alpha over every target value, against SDL's blended fill of the same rectangle.
TEST(FillBlend, MakesTheRenderersPixels) {
    struct FillCase {
        SDL_Rect rect;
        SDL_Rect clip;
        std::uint8_t targetAlpha;
    };
    // The targets are 300 x 4. The fourth rectangle sticks out at the left, top and right and
    // leaves the bottom row untouched; the last is cut by its clip to 33 pixels of row 1.
    const FillCase cases[] = {
        {{0, 0, 256, 2}, {0, 0, 300, 300}, 255}, {{3, 1, 1, 1}, {0, 0, 300, 300}, 0},
        {{5, 0, 7, 3}, {0, 0, 300, 300}, 128},   {{-20, -1, 400, 4}, {0, 0, 300, 300}, 255},
        {{10, 0, 200, 3}, {50, 1, 33, 1}, 255},
    };
    for (const FillCase& fill : cases) {
        // Runs 1, 4, 7 and so on to 253, so wholly clear and wholly opaque fills are not among
        // these cases.
        for (int alpha = 1; alpha < 255; alpha += 3) {
            SCOPED_TRACE("rect at " + std::to_string(fill.rect.x) + " alpha " + std::to_string(alpha));
            // Needed only because `FillSweep` paints a source too; the fill does not use it.
            Pixels source = Argb(1, 1);
            Pixels target = Argb(300, 4);
            FillSweep(*source, *target, 1, fill.targetAlpha);
            // The channels wrap at 256 so that the colour changes with alpha: alpha 100 gives red
            // 700 - 512 = 188, green 155 and blue 300 - 256 = 44.
            const Color32 color{static_cast<std::uint8_t>(alpha * 7), static_cast<std::uint8_t>(255 - alpha),
                                static_cast<std::uint8_t>(alpha * 3), static_cast<std::uint8_t>(alpha)};
            Pixels expected = Argb(300, 4);
            SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(target.get(), nullptr, expected.get(), nullptr);
            SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected.get());
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderSetClipRect(renderer, &fill.clip);
            SDL_RenderFillRect(renderer, &fill.rect);
            SDL_RenderFlush(renderer);
            SDL_DestroyRenderer(renderer);
            ASSERT_TRUE(BlendFill(*target, fill.rect, color, fill.clip));
            int wrong = 0;
            for (int y = 0; y < target->h; ++y) {
                for (int x = 0; x < target->w; ++x) wrong += At(*target, x, y) != At(*expected, x, y) ? 1 : 0;
            }
            // Stops at the first alpha that differs, and the trace above names it with its
            // rectangle.
            ASSERT_EQ(wrong, 0);
        }
    }
}

// A declined blend must report false and leave the target alone, so that a caller can hand the
// same copy to the renderer without blending twice.
TEST(SpriteBlend, LeavesOtherFormatsToTheRenderer) {
    Pixels source(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
    Pixels target = Argb(8, 8);
    SDL_FillRect(target.get(), nullptr, 0xff123456u);
    EXPECT_FALSE(BlendOnto(*source, *target, {0, 0}, {0, 0, 8, 8}));
    EXPECT_EQ(At(*target, 0, 0), 0xff123456u);
    // A fill has no source, so here it is the target's format that is declined; `BlendsInto` gives
    // the same answer without drawing.
    Pixels other(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ABGR8888));
    EXPECT_FALSE(BlendFill(*other, {0, 0, 4, 4}, Color32{1, 2, 3, 4}, {0, 0, 4, 4}));
    EXPECT_FALSE(BlendsInto(*other));
    EXPECT_TRUE(BlendsInto(*target));
}

}  // namespace
}  // namespace platform::window

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/window/TextureCache.h"

namespace platform::window {
namespace {

CachedTexture Sized(int width, int height) {
    CachedTexture made;
    made.width = width;
    made.height = height;
    made.inked = SDL_Rect{0, 0, width, height};
    return made;
}

using Cache = TextureCache<std::string, std::hash<std::string>>;

TEST(TextureCacheTest, AnEntryStaysWhileDrawnAndGoesAfterItsFramesUndrawn) {
    Cache cache(/*keepFrames=*/60, /*pixelBudget=*/1000);
    cache.Add("kept", Sized(1, 1), 1);
    cache.Add("dropped", Sized(1, 1), 1);
    for (long frame = 2; frame <= 120; ++frame) {
        ASSERT_NE(cache.Find("kept", frame), nullptr) << frame;
        cache.Sweep(frame);
    }
    EXPECT_EQ(cache.Find("dropped", 121), nullptr);
    EXPECT_EQ(cache.size(), 1u);
}

// A label whose size changes every frame makes a new texture every frame: over the budget, every entry
// not drawn in the frame goes at once, whatever its age.
TEST(TextureCacheTest, OverItsPixelBudgetOnlyTheFramesOwnEntriesStay) {
    Cache cache(/*keepFrames=*/1000, /*pixelBudget=*/100);
    for (long frame = 1; frame <= 50; ++frame) {
        cache.Add("frame " + std::to_string(frame), Sized(5, 5), frame);
        cache.Find("always", frame);
        if (frame == 1) cache.Add("always", Sized(1, 1), frame);
        cache.Sweep(frame);
        ASSERT_LE(cache.size(), 5u) << frame;
    }
    EXPECT_NE(cache.Find("always", 51), nullptr);
    EXPECT_NE(cache.Find("frame 50", 51), nullptr);
}

}  // namespace
}  // namespace platform::window

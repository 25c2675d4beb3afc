/*
 * Checks that a frame of queued pixel writes ends up byte for byte like the same writes made one
 * after another. A seeded generator makes the frame; one path writes it straight to a surface, the
 * other queues it and then runs the queue, with or without workers. Both start from identical
 * random pixels, and the writes overlap, so one taken out of turn can change the result. Both
 * paths must therefore walk the frame alike: fill, blend and sprite of one index before those of
 * the next.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/jobs/JobWorkers.h"
#include "platform/window/DirectBlend.h"
#include "platform/window/PixelQueue.h"

namespace platform::window {
namespace {

// Lets unique_ptr release surfaces through SDL, which owns their allocation; a plain delete would
// be wrong for them.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using QueuedPixels = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The same size and seed give the same pixels again, which is how the test gets equal starting
// surfaces without copying. The alpha byte is random too.
QueuedPixels ArgbSurface(int width, int height, std::uint32_t seed) {
    QueuedPixels surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        // The pitch is counted in bytes and may exceed width * 4, so the row is found on a byte
        // pointer before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) row[x] = random();
    }
    return surface;
}

// Compares only the w * 4 bytes of pixels in a row, so padding at its end cannot cause a
// difference. Both surfaces must have the same size, as a's width and height set the range.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA =
            static_cast<const std::uint8_t*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch;
        const auto* rowB =
            static_cast<const std::uint8_t*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch;
        if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) != 0) return false;
    }
    return true;
}

// A frame of overlapping writes of every kind, some reaching past the surface's rows (fills stay within its
// columns, as the painter clips them).
struct QueuedFrame {
    // The lists run in parallel: entry i of each belongs to step i, which is one fill of several
    // rectangles, one blend and one sprite.
    std::vector<std::vector<SDL_Rect>> fills;
    std::vector<std::uint32_t> values;
    std::vector<SDL_Rect> blends;
    std::vector<Color32> colours;
    std::vector<SDL_Rect> clips;
    std::vector<QueuedPixels> sprites;
    std::vector<SDL_Point> places;
};

QueuedFrame MakeFrame(int width, int height, std::uint32_t seed) {
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    QueuedFrame frame;
    for (int i = 0; i < 60; ++i) {
        std::vector<SDL_Rect> rows;
        const int x = between(0, width - 1);
        const int y = between(0, height - 1);
        const int count = between(1, 6);
        for (int r = 0; r < count; ++r) {
            // At most width - x, so a fill ends within the columns. A width of 0 is possible and
            // writes nothing.
            const int w = between(0, width - x);
            rows.push_back({x, std::min(y + r * 3, height - 1), w, between(1, height / 2 + 1)});
            // Cuts the height to the rows left, because WriteInOrder fills memory without
            // clipping. On a surface 3 high, a rectangle at y 2 with height 2 becomes 1 high.
            rows.back().h = std::min(rows.back().h, height - rows.back().y);
        }
        frame.fills.push_back(rows);
        frame.values.push_back(static_cast<std::uint32_t>(random()));
        // Blends and sprites may start left of or above the surface and run past its far edges, so
        // clipping is exercised on all sides. The alpha stays within 1 to 254, so no blend is
        // fully clear or fully opaque.
        frame.blends.push_back(
            {between(-20, width), between(-20, height), between(0, width), between(0, height)});
        frame.colours.push_back({static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(random()),
                                 static_cast<std::uint8_t>(between(1, 254))});
        frame.clips.push_back({between(-10, width / 2), between(-10, height / 2), between(1, width + 20),
                               between(1, height + 20)});
        frame.sprites.push_back(ArgbSurface(between(1, 90), between(1, 90), seed * 100 + i));
        frame.places.push_back({between(-40, width), between(-40, height)});
    }
    return frame;
}

// The frame queued and run in one go; every other fill is read where the frame holds it.
void Queue(const QueuedFrame& frame, PixelQueue& queue) {
    // Queues without writing pixels. Fills of odd index are read from the frame itself, so the
    // frame must stay alive and unchanged until the queue has run.
    for (std::size_t i = 0; i < frame.fills.size(); ++i) {
        if (i % 2 == 0) {
            queue.Fill(frame.fills[i], frame.values[i]);
        } else {
            // The reach is gathered from all the rectangles of the fill and handed over along with
            // them.
            RectsReach reach;
            for (const SDL_Rect& rect : frame.fills[i]) reach.Add(rect);
            queue.FillInPlace(frame.fills[i], frame.values[i], reach);
        }
        queue.Blend({&frame.blends[i], 1}, frame.colours[i], frame.clips[i]);
        queue.Copy(*frame.sprites[i], frame.places[i], frame.clips[i]);
    }
}

// The frame written one write after another.
void WriteInOrder(const QueuedFrame& frame, SDL_Surface& target) {
    // The reference result: the order of the three writes within a step has to match Queue.
    for (std::size_t i = 0; i < frame.fills.size(); ++i) {
        for (const SDL_Rect& rect : frame.fills[i]) {
            for (int y = rect.y; y < rect.y + rect.h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * target.pitch);
                std::fill_n(row + rect.x, rect.w, frame.values[i]);
            }
        }
        BlendFill(target, frame.blends[i], frame.colours[i], frame.clips[i]);
        BlendOnto(*frame.sprites[i], target, frame.places[i], frame.clips[i]);
    }
}

struct QueueCase {
    int width;
    int height;
    int threads;  // 0: no workers given
};

class PixelQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(PixelQueueTest, MakesThePixelsOfWritingInOrder) {
    const QueueCase shape = GetParam();
    jobs::JobWorkers workers(shape.threads);
    // One queue serves all four seeds, so a run must also leave it ready for the next frame and
    // target.
    PixelQueue queue;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const QueuedFrame frame = MakeFrame(shape.width, shape.height, seed);
        QueuedPixels expected = ArgbSurface(shape.width, shape.height, seed);
        QueuedPixels queued = ArgbSurface(shape.width, shape.height, seed);
        WriteInOrder(frame, *expected);

        // The surfaces last for one seed only, so the target is set anew each time, before
        // anything is queued.
        queue.SetTarget(queued.get());
        Queue(frame, queue);
        EXPECT_FALSE(queue.empty());
        QueuedPixels untouched = ArgbSurface(shape.width, shape.height, seed);
        EXPECT_TRUE(SamePixels(*queued, *untouched)) << "nothing is written before the run";
        // With 0 threads the queue gets a null pointer instead of the workers and has to finish
        // the frame without them.
        queue.Run(shape.threads == 0 ? nullptr : &workers);
        EXPECT_TRUE(queue.empty());
        EXPECT_TRUE(SamePixels(*queued, *expected)) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PixelQueueTest,
                         ::testing::Values(QueueCase{320, 480, 4},  // shared among threads
                                           QueueCase{320, 480, 1},  // on the calling thread
                                           QueueCase{320, 480, 0},
                                           QueueCase{600, 3, 4},   // fewer rows than bands
                                           QueueCase{200, 90, 3},  // a small surface
                                           QueueCase{700, 700, 8}));

}  // namespace
}  // namespace platform::window

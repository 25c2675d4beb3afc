/*
 * Paces frames against a deadline.
 */
#include "platform/frontend/FramePacing.h"

#include <thread>

namespace platform {

void SleepUntilNextFrame(std::chrono::steady_clock::time_point frameStart, int framesPerSecond) {
    if (framesPerSecond <= 0) return;
    using Clock = std::chrono::steady_clock;
    // Dividing as double keeps the fraction: 60 frames per second gives about 16.67 ms, where
    // integer division would give 0.
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    std::this_thread::sleep_until(frameStart + period);
}

}  // namespace platform

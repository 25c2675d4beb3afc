#pragma once

#include <chrono>

namespace platform {

// Sleeps until one frame period (1 / framesPerSecond) after `frameStart`; returns at once when that time
// has passed or the rate is not positive.
void SleepUntilNextFrame(std::chrono::steady_clock::time_point frameStart, int framesPerSecond);

}  // namespace platform

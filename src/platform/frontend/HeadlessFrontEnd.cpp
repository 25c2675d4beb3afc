/*
 * Paces undisplayed frames by the configured rate; zero or less means no wait.
 */
#include "platform/frontend/HeadlessFrontEnd.h"

#include "platform/frontend/FramePacing.h"

namespace platform {

void HeadlessFrontEnd::WaitForNextFrame(TimePoint frameStart) {
    SleepUntilNextFrame(frameStart, framesPerSecond_);
}

}  // namespace platform

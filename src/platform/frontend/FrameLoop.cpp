/*
 * Drives the frame callback from measured time, with events polled before the stop checks so that
 * a quit heard in a poll prevents the next frame.
 */
#include "platform/frontend/FrameLoop.h"

#include <chrono>

#include "platform/engine/Engine.h"
#include "platform/frontend/IFrontEnd.h"

namespace platform {

long FrameLoop::Run(const KeepRunning& keepRunning, const Frame& frame) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    while (true) {
        frontEnd_.PollEvents();
        if (engine_.application().isQuitting() || !keepRunning()) break;
        const auto start = Clock::now();
        frame(std::chrono::duration<float>(start - last).count());
        // Keeping the start time counts this frame's work and wait in the next delta.
        last = start;
        ++frames;
        frontEnd_.WaitForNextFrame(start);
    }
    return frames;
}

}  // namespace platform

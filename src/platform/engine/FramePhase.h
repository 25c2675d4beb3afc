#pragma once

namespace platform {

// Points of the frame where outside systems hook in (Engine::AddFrameHook).
enum class FramePhase {
    Input,     // first thing of the frame: latch the input of this frame
    UiEvents,  // after the input latch, before component updates: pointer and navigation events
    Tweens,    // after the routine pass, before late updates
};

}  // namespace platform

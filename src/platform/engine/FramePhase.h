#pragma once

namespace platform {

// Points of the frame where outside systems hook in (Engine::AddFrameHook).
enum class FramePhase {
    Input,   // first thing of the frame: latch the input of this frame
    Tweens,  // after the routine pass, before late updates
};

}  // namespace platform

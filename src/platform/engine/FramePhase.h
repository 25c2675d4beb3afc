#pragma once

namespace platform {

// Points of the frame where outside systems hook in (Engine::AddFrameHook).
enum class FramePhase {
    Input,     // first thing of the frame: latch the input of this frame
    UiEvents,  // after the input latch, before component updates: pointer and navigation events
    Physics,   // after the component starts, before their updates: fixed physics steps and trigger contacts
    Pathfinding,  // after the container tickables, before scene loads: path-finding results
    Tweens,       // after the routine pass, before late updates
    Present,      // last of the frame, after the deferred destroys: the front end draws what the frame left
};

}  // namespace platform

#pragma once

#include <chrono>
#include <string_view>

namespace platform {

class Engine;

// What shows the engine to a player and hears them: it sets the engine's screen, feeds the events of the
// device into the engine's input and application state, draws each frame in the present phase and paces
// the frames. Headless runs use a front end that draws nothing.
class IFrontEnd {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~IFrontEnd() = default;

    // Starts showing `engine`, which must outlive the front end or a later Attach: sets its screen and
    // hooks the drawing into its present phase.
    virtual void Attach(Engine& engine) = 0;
    // Hands the events that arrived since the last call to the attached engine (input, pause, focus, quit,
    // screen size). Called before each frame.
    virtual void PollEvents() = 0;
    // Waits until the frame after the one that began at `frameStart` is due.
    virtual void WaitForNextFrame(TimePoint frameStart) = 0;
    virtual std::string_view name() const = 0;
};

}  // namespace platform

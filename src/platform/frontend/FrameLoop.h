#pragma once

#include <functional>

namespace platform {

class Engine;
class IFrontEnd;

// Runs frames through a front end until told to stop or the application quits: events first, then the
// frame with the wall-clock time since the previous frame began, then the front end's pacing. The delta
// is measured, never assumed, so a slow drawing slows the frame rate, not the game's clock.
class FrameLoop {
  public:
    // Runs one frame of the given delta (the engine's Step, or an application frame around it).
    using Frame = std::function<void(float deltaSeconds)>;
    // Read before each frame; false ends the loop.
    using KeepRunning = std::function<bool()>;

    FrameLoop(Engine& engine, IFrontEnd& frontEnd) : engine_(engine), frontEnd_(frontEnd) {}

    // Runs frames through the front end, already attached to the engine. Answers the number of frames run.
    long Run(const KeepRunning& keepRunning, const Frame& frame);

  private:
    Engine& engine_;
    IFrontEnd& frontEnd_;
};

}  // namespace platform

#pragma once

#include "platform/frontend/IFrontEnd.h"

namespace platform {

// Draws nothing and hears no device: frames run at a fixed rate (60 per second unless set), and the
// engine's screen stays as it was set.
class HeadlessFrontEnd final : public IFrontEnd {
  public:
    static constexpr int kFramesPerSecond = 60;

    explicit HeadlessFrontEnd(int framesPerSecond = kFramesPerSecond) : framesPerSecond_(framesPerSecond) {}

    void Attach(Engine& engine) override { (void)engine; }
    void PollEvents() override {}
    void WaitForNextFrame(TimePoint frameStart) override;
    std::string_view name() const override { return "headless"; }

  private:
    int framesPerSecond_;
};

}  // namespace platform

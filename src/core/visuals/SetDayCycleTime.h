#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"

namespace platform::rendering {
class ShaderGlobals;
}

namespace core {

// Writes the day's progress (0 to 1) to the global shader value "_CyclePosition": by itself each frame,
// one day every secondsPerDay of game time, while isAnimated; otherwise from the game's day clock through
// OnDayProgressChanged.
class SetDayCycleTime : public platform::Cloneable<SetDayCycleTime> {
  public:
    static constexpr const char* kCyclePosition = "_CyclePosition";

    float dayProgress = 0;  // the last progress written
    bool isAnimated = true;
    float secondsPerDay = 10;

    void SetDayCycle(float progress);
    void OnDayProgressChanged(float progress) { SetDayCycle(progress); }

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "SetDayCycleTime";

  protected:
    void Update() override;

  private:
    float timeElapsed_ = 0;
    std::shared_ptr<platform::rendering::ShaderGlobals> shaderGlobals_;
};

}  // namespace core

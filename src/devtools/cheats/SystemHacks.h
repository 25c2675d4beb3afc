#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace modules::time::Primary {
class ITimeService;
}
namespace platform {
class Clock;
}

namespace devtools::cheats {

// Changes the game's speed and its time of day, when a developer calls it.
class SystemHacks : public platform::Cloneable<SystemHacks> {
  public:
    void Inject(platform::DiContainer& container) override;

    // The engine's time scale (0 freezes everything on the scaled clock, the overlay's long press too).
    void SetGameSpeed(float speed);
    // The game clock to a unified time of day (hour × 100 + minute), recomputed and announced at once.
    void SetGameTime(int time);

    static constexpr std::string_view kTypeName = "SystemHacks";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }

  private:
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<platform::Clock> clock_;
};

}  // namespace devtools::cheats

#pragma once

#include <functional>
#include <memory>

namespace salon::rules {
class VideoBoosterController;
}

namespace salon::game::boosters {

// The screens the video boosters reach: the HUD's booster tab and the booster popup; the UI wiring
// supplies them.
class IBoosterScreens {
  public:
    virtual ~IBoosterScreens() = default;
    // The HUD's booster tab slides in for the booster.
    virtual void NotifyNewBooster(std::shared_ptr<rules::VideoBoosterController> booster) = 0;
    // The booster popup shows the claim's effect and closes.
    virtual void OnBoosterClaimed() = 0;
    // Runs `action` once, the next time the booster popup has hidden.
    virtual void RunWhenBoosterPopupHidden(std::function<void()> action) = 0;
};

}  // namespace salon::game::boosters

#pragma once

#include <memory>
#include <string>

#include "modules/people/Secondary/IPeopleNavigationEventsListener.h"

namespace modules::people {
class PeopleController;
}

namespace salon::rules {

class VeskoPeopleController;

// Holds back a person's arrival while gameplay is paused and tells its machine
// "GAMEPLAY_NAVIGATION_COMPLETED" on resume; applies and restores a walking-speed boost. Gameplay starts
// inactive.
class PeopleGameplayNavigationSubController
    : public modules::people::Secondary::IPeopleNavigationEventsListener,
      public std::enable_shared_from_this<PeopleGameplayNavigationSubController> {
  public:
    explicit PeopleGameplayNavigationSubController(VeskoPeopleController& people);

    // Becomes the navigation's external listener.
    void Initialize();
    void Dispose();

    void OnTargetPointReached(modules::people::PeopleController& person) override;
    void OnPathNodeReached(modules::people::PeopleController&, platform::Vector3) override {}
    void OnLookDirectionReached(modules::people::PeopleController&) override {}
    void OnNavigationError(const std::string&) override {}

    void SetGameplayActiveState(bool active);
    // Keeps the speed walked now (taken anew at every call) for RestoreSpeed.
    void ApplyNewSpeed(float finalSpeed);
    void RestoreSpeed();

    [[nodiscard]] bool IsGameplayActive() const { return isGameplayActive_; }
    [[nodiscard]] bool MustSendEventOnResume() const { return mustSendEventOnResume_; }
    [[nodiscard]] float OriginalSpeed() const { return originalSpeed_; }

  private:
    [[nodiscard]] std::shared_ptr<VeskoPeopleController> People() const;
    void SendCompleted() const;

    std::weak_ptr<modules::people::PeopleController> people_;
    bool isGameplayActive_ = false;
    bool mustSendEventOnResume_ = false;
    bool hasSpeedBeenModified_ = false;
    float originalSpeed_ = 0;
};

}  // namespace salon::rules

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "modules/walk/Secondary/INavigationEventsListener.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/values/Random.h"

namespace modules::walk {
class UnitWalkController;
class UnitWalkSystem;
}  // namespace modules::walk

namespace devtools::demos::walk {

class WalkTestUnit;
class WalkTestUnitController;

// Hears one demo walker's walk: a finished path or a failed one starts another, a segment turns it.
class WalkTestEventListener final : public modules::walk::Secondary::INavigationEventsListener {
  public:
    explicit WalkTestEventListener(WalkTestUnitController& owner) : owner_(owner) {}
    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;

  private:
    WalkTestUnitController& owner_;
};

// A demo walker: wanders for ever between random points of a plane of ±widthMovement by ±heightMovement.
class WalkTestUnitController : public platform::Cloneable<WalkTestUnitController> {
  public:
    bool faceSegmentSmoothed = true;
    bool useCurves = false;
    float widthMovement = 50.0f;
    float heightMovement = 50.0f;
    platform::Ref<WalkTestUnit> unit;

    WalkTestUnitController() = default;
    // A copy has the settings and the unit (remapped by the copy), no walk.
    WalkTestUnitController(const WalkTestUnitController& other);

    void Initialize(const std::shared_ptr<modules::walk::UnitWalkSystem>& walkSystem);
    void GoToRandomPoint();
    void StopMoving();
    // Pauses a walking walker, resumes a paused one.
    void Toggle();
    void ApplySpeed(float speed);
    // Turns the walker along the horizontal part of the next segment's direction.
    void LookAt(platform::Vector3 directionNextPoint);
    void Dispose();

    [[nodiscard]] const std::shared_ptr<modules::walk::UnitWalkController>& walkController() const {
        return walkController_;
    }
    // The destination of the last random walk.
    [[nodiscard]] platform::Vector3 destination() const { return destination_; }

    static constexpr std::string_view kTypeName = "WalkTestUnitController";
    template <class V>
    void Describe(V& v) {
        v("faceSegmentSmoothed", faceSegmentSmoothed);
        v("useCurves", useCurves);
        v("widthMovement", widthMovement);
        v("heightMovement", heightMovement);
        v("unit", unit);
    }

  private:
    std::shared_ptr<modules::walk::UnitWalkController> walkController_;
    std::shared_ptr<WalkTestEventListener> eventListener_;
    platform::Random random_;
    platform::Vector3 destination_{};
};

}  // namespace devtools::demos::walk

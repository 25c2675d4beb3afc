#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/fsm/Fsm.h"
#include "modules/people/Secondary/IPeopleAnimationEventsListener.h"
#include "modules/people/Secondary/IPeopleView.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Cloneable.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/subscription/Subscription.h"

namespace modules::people {

// The module's person view: a scene object with its state machine, seeker and animator. Its walker is
// made on the first Initialize and stays with the object for its whole life, reused by every person that
// gets the view. Scene fields: "movementSpeed" (units per second), "rotationSpeed" (degrees per second),
// "useCurves" (curved corners; off by default), "fsm", "seeker" and "animator" (references).
class PeopleDefaultView : public platform::Cloneable<PeopleDefaultView>, public Secondary::IPeopleView {
  public:
    static constexpr std::string_view kTypeName = "PeopleDefaultView";

    float movementSpeed = 1;
    float rotationSpeed = 360;
    bool useCurves = false;
    platform::Ref<core::fsm::Fsm> fsm;
    platform::Ref<platform::pathfinding::Seeker> seeker;
    platform::Ref<platform::animation::Animator> animator;

    template <class V>
    void Describe(V& v) {
        v("movementSpeed", movementSpeed);
        v("rotationSpeed", rotationSpeed);
        v("useCurves", useCurves);
        v("fsm", fsm);
        v("seeker", seeker);
        v("animator", animator);
    }

    PeopleDefaultView() = default;
    // A copy has no walker and no listeners yet.
    PeopleDefaultView(const PeopleDefaultView& other)
        : Cloneable(other),
          movementSpeed(other.movementSpeed),
          rotationSpeed(other.rotationSpeed),
          useCurves(other.useCurves),
          fsm(other.fsm),
          seeker(other.seeker),
          animator(other.animator) {}

    [[nodiscard]] core::fsm::IFsm* Fsm() const override { return fsm.Get(); }
    [[nodiscard]] std::shared_ptr<walk::UnitWalkController> Walk() const override { return walk_; }
    [[nodiscard]] platform::animation::Animator* Animator() const override { return animator.Get(); }
    void Initialize(const std::shared_ptr<walk::UnitWalkSystem>& walkSystem) override;
    // Cancels the walker's path request and unhooks it, so a late path never reaches the next person.
    void Dispose() override;
    void Show() override;
    void Hide() override;
    void ListenToNavigationEvents(
        platform::Ref<walk::Secondary::INavigationEventsListener> listener) override {
        listener_ = std::move(listener);
    }
    void StopListeningToNavigationEvents() override { listener_ = nullptr; }
    void ListenToAnimationEvents(std::weak_ptr<Secondary::IPeopleAnimationEventsListener> listener) override {
        animationListener_ = std::move(listener);
    }
    void StopListeningToAnimationEvents() override { animationListener_.reset(); }

    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(platform::Vector3 position) override;
    [[nodiscard]] platform::Quaternion Rotation() const override;
    void SetRotation(platform::Quaternion rotation) override;
    [[nodiscard]] float Speed() const override { return movementSpeed; }
    void SetSpeed(float speed) override { movementSpeed = speed; }
    [[nodiscard]] float RotationSpeed() const override { return rotationSpeed; }
    // The animator's "isMoving" (a flag of the view when it has no animator).
    [[nodiscard]] bool IsMoving() const override;
    void SetIsMoving(bool moving) override;
    [[nodiscard]] platform::Transform* Transform() const override;
    [[nodiscard]] platform::Ref<platform::pathfinding::Seeker> PathfindingSeeker() const override {
        return seeker;
    }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;

  private:
    std::shared_ptr<walk::UnitWalkController> walk_;
    platform::Ref<walk::Secondary::INavigationEventsListener> listener_;
    std::weak_ptr<Secondary::IPeopleAnimationEventsListener> animationListener_;
    platform::Subscription animationFinished_;
    bool fsmInitialized_ = false;
    bool moving_ = false;
};

}  // namespace modules::people

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/BlueprintCollectionLoader.h"
#include "core/visuals/InteriorMaterialChanger.h"
#include "modules/people/Secondary/IPeopleAnimationEventsListener.h"
#include "modules/people/Secondary/IPeopleView.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Cloneable.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/subscription/Subscription.h"
#include "salon/rules/people/PeopleWalkModel.h"
#include "salon/rules/people/VeskoPeopleFX.h"
#include "salon/rules/people/eVeskoPeopleType.h"

namespace core::fsm {
class FsmNode;
}

namespace salon::rules {

namespace Secondary {
class IPeopleVisualBlueprintsService;
}

// The scene view of a salon person: the pooled object with its machine, seeker, walker and walk settings,
// and the visual template of the person shown under it. The loader, the walker and the loaded template
// stay with the pooled object for the next person of the type. Scene fields: "type", "walkModels" (one
// per walk type, in walk-type order).
class VeskoPeopleView : public platform::Cloneable<VeskoPeopleView>,
                        public modules::people::Secondary::IPeopleView,
                        public modules::people::Secondary::IPeopleAnimationEventsListener {
  public:
    static constexpr std::string_view kTypeName = "VeskoPeopleView";
    static constexpr float DEFAULT_SPEED = 1;
    static constexpr float DEFAULT_ROTATION_SPEED = 450;
    static constexpr std::string_view IS_MOVING = "isMoving";

    eVeskoPeopleType type = eVeskoPeopleType::Unknown;
    std::vector<PeopleWalkModel> walkModels;

    template <class V>
    void Describe(V& v) {
        v("type", type);
        v("walkModels", walkModels);
    }

    VeskoPeopleView() = default;
    // Authored fields only: the copy has no walker, loader or listeners yet.
    VeskoPeopleView(const VeskoPeopleView& other);

    void Inject(platform::DiContainer& container) override;

    // --- IPeopleView -------------------------------------------------------------------------------
    [[nodiscard]] core::fsm::IFsm* Fsm() const override;
    [[nodiscard]] std::shared_ptr<modules::walk::UnitWalkController> Walk() const override { return _walk; }
    [[nodiscard]] platform::animation::Animator* Animator() const override { return _animator.Get(); }
    void Initialize(const std::shared_ptr<modules::walk::UnitWalkSystem>& walkSystem) override;
    void Dispose() override;
    void Show() override;
    void Hide() override;
    void ListenToNavigationEvents(
        platform::Ref<modules::walk::Secondary::INavigationEventsListener> listener) override {
        _navigationListener = std::move(listener);
    }
    void StopListeningToNavigationEvents() override { _navigationListener.Reset(); }
    void ListenToAnimationEvents(std::weak_ptr<modules::people::Secondary::IPeopleAnimationEventsListener>
                                     animationListener) override {
        _animationListener = std::move(animationListener);
    }
    void StopListeningToAnimationEvents() override { _animationListener.reset(); }

    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(platform::Vector3 position) override;
    [[nodiscard]] platform::Quaternion Rotation() const override;
    void SetRotation(platform::Quaternion rotation) override;
    // The configured speed of the current walk type unless a different one was set from outside.
    [[nodiscard]] float Speed() const override;
    void SetSpeed(float speed) override;
    [[nodiscard]] float RotationSpeed() const override;
    [[nodiscard]] bool IsMoving() const override;
    void SetIsMoving(bool moving) override;
    [[nodiscard]] platform::Transform* Transform() const override;
    [[nodiscard]] platform::Ref<platform::pathfinding::Seeker> PathfindingSeeker() const override {
        return _seeker;
    }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;
    void OnAnimationFinished() override;

    // --- The salon's own --------------------------------------------------------------------------
    // Makes the template loader once.
    virtual void InitializeBlueprintLoader();
    // Shows the template of the suffix, then rebinds the animator.
    void ShowVisual(const std::string& suffix);
    void ShowBlueprint(const std::string& suffix);
    void SetWalkType(PeopleWalkType walkType);
    [[nodiscard]] PeopleWalkType CurrentWalkType() const { return _currentWalkType; }
    // Effects, door opening and walking follow the gameplay's pause.
    void SetGameplayState(bool active);
    // The walking-speed boost's effect; a plain person shows none.
    virtual void PlayBoostEffect() {}

    [[nodiscard]] bool IsShowing() const;
    [[nodiscard]] platform::Ref<platform::GameObject> InstanceInScene() const;
    [[nodiscard]] const std::shared_ptr<core::assets::BlueprintCollectionLoader>& BlueprintLoader() const {
        return _blueprintLoader;
    }
    [[nodiscard]] const platform::Ref<VeskoPeopleFX>& PeopleFX() const { return _peopleFx; }
    [[nodiscard]] const platform::Ref<core::util::InteriorMaterialChanger>& InteriorChanger() const {
        return _interiorMaterialChanger;
    }
    [[nodiscard]] bool HasModifiedSpeed() const { return _modifiedSpeed; }

  protected:
    virtual void InitializeInternal() {}

    std::shared_ptr<Secondary::IPeopleVisualBlueprintsService> _visualBlueprints;

  private:
    [[nodiscard]] const PeopleWalkModel* CurrentWalkModel() const;
    void BindAnimator(platform::Ref<platform::animation::Animator> animator);

    PeopleWalkType _currentWalkType = PeopleWalkType::Normal;
    std::shared_ptr<core::assets::BlueprintCollectionLoader> _blueprintLoader;
    platform::Ref<modules::walk::Secondary::INavigationEventsListener> _navigationListener;
    std::weak_ptr<modules::people::Secondary::IPeopleAnimationEventsListener> _animationListener;
    platform::Ref<core::util::InteriorMaterialChanger> _interiorMaterialChanger;
    std::map<PeopleWalkType, PeopleWalkModel> _walkModelMap;
    bool _modifiedSpeed = false;
    float _currentModifiedSpeed = 0;
    platform::Ref<core::fsm::FsmNode> _fsm;
    bool _fsmInitialized = false;
    platform::Ref<platform::pathfinding::Seeker> _seeker;
    std::shared_ptr<modules::walk::UnitWalkController> _walk;
    platform::Ref<platform::animation::Animator> _animator;
    platform::Subscription _animationFinished;
    platform::Ref<VeskoPeopleFX> _peopleFx;
};

}  // namespace salon::rules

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
    [[nodiscard]] std::shared_ptr<modules::walk::UnitWalkController> Walk() const override { return walk_; }
    [[nodiscard]] platform::animation::Animator* Animator() const override { return animator_.Get(); }
    void Initialize(const std::shared_ptr<modules::walk::UnitWalkSystem>& walkSystem) override;
    void Dispose() override;
    void Show() override;
    void Hide() override;
    void ListenToNavigationEvents(
        platform::Ref<modules::walk::Secondary::INavigationEventsListener> listener) override {
        navigationListener_ = std::move(listener);
    }
    void StopListeningToNavigationEvents() override { navigationListener_.Reset(); }
    void ListenToAnimationEvents(std::weak_ptr<modules::people::Secondary::IPeopleAnimationEventsListener>
                                     animationListener) override {
        animationListener_ = std::move(animationListener);
    }
    void StopListeningToAnimationEvents() override { animationListener_.reset(); }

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
        return seeker_;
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
    [[nodiscard]] PeopleWalkType CurrentWalkType() const { return currentWalkType_; }
    // Effects, door opening and walking follow the gameplay's pause.
    void SetGameplayState(bool active);
    // The walking-speed boost's effect; a plain person shows none.
    virtual void PlayBoostEffect() {}

    [[nodiscard]] bool IsShowing() const;
    [[nodiscard]] platform::Ref<platform::GameObject> InstanceInScene() const;
    [[nodiscard]] const std::shared_ptr<core::assets::BlueprintCollectionLoader>& BlueprintLoader() const {
        return blueprintLoader_;
    }
    [[nodiscard]] const platform::Ref<VeskoPeopleFX>& PeopleFX() const { return peopleFx_; }
    [[nodiscard]] const platform::Ref<core::InteriorMaterialChanger>& InteriorChanger() const {
        return interiorMaterialChanger_;
    }
    [[nodiscard]] bool HasModifiedSpeed() const { return modifiedSpeed_; }

  protected:
    virtual void InitializeInternal() {}

    std::shared_ptr<Secondary::IPeopleVisualBlueprintsService> visualBlueprints_;

  private:
    [[nodiscard]] const PeopleWalkModel* CurrentWalkModel() const;
    void BindAnimator(platform::Ref<platform::animation::Animator> animator);

    PeopleWalkType currentWalkType_ = PeopleWalkType::Normal;
    std::shared_ptr<core::assets::BlueprintCollectionLoader> blueprintLoader_;
    platform::Ref<modules::walk::Secondary::INavigationEventsListener> navigationListener_;
    std::weak_ptr<modules::people::Secondary::IPeopleAnimationEventsListener> animationListener_;
    platform::Ref<core::InteriorMaterialChanger> interiorMaterialChanger_;
    std::map<PeopleWalkType, PeopleWalkModel> walkModelMap_;
    bool modifiedSpeed_ = false;
    float currentModifiedSpeed_ = 0;
    platform::Ref<core::fsm::FsmNode> fsm_;
    bool fsmInitialized_ = false;
    platform::Ref<platform::pathfinding::Seeker> seeker_;
    std::shared_ptr<modules::walk::UnitWalkController> walk_;
    platform::Ref<platform::animation::Animator> animator_;
    platform::Subscription animationFinished_;
    platform::Ref<VeskoPeopleFX> peopleFx_;
};

}  // namespace salon::rules

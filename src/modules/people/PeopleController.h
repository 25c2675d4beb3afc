#pragma once

#include <memory>
#include <string_view>

#include "modules/people/PeopleModel.h"
#include "modules/people/PeopleSubControllerFactories.h"
#include "modules/people/Secondary/IPeopleView.h"
#include "modules/people/Secondary/IPeopleViewsPoolService.h"
#include "platform/objects/Ref.h"

namespace core::fsm {
class IFsm;
}
namespace modules::walk {
class UnitWalkSystem;
}

namespace modules::people {

// One person: its model, its view while it is in the world, and its navigation, animation and timed-job
// sub-controllers (made by Initialize, dropped by Dispose). The salon's controller overrides the hooks.
// Made with std::make_shared: the sub-controllers hold their person weakly.
class PeopleController : public std::enable_shared_from_this<PeopleController> {
  public:
    struct Services {
        std::shared_ptr<Secondary::IPeopleViewsPoolService> viewsPool;
        std::shared_ptr<walk::UnitWalkSystem> walkSystem;
        std::shared_ptr<const PeopleSubControllerFactories> factories;
    };

    PeopleController(std::unique_ptr<PeopleModel> model, Services services);
    virtual ~PeopleController();
    PeopleController(const PeopleController&) = delete;
    PeopleController& operator=(const PeopleController&) = delete;

    // Makes fresh sub-controllers; the ones of an earlier call are disposed first (their turn killed) and,
    // while the person is in the world, the view is bound to the new ones.
    void Initialize();
    void Dispose();
    void Tick(float deltaTime);
    // Gives the person a view from the pool; nothing when it has one.
    void SpawnInWorld();
    // Returns the view to the pool and disables the state machine.
    void DespawnFromWorld();
    // To the state machine of the view; nothing without a view.
    void SendEvent(std::string_view eventName);

    [[nodiscard]] PeopleModel& model() { return *model_; }
    [[nodiscard]] const PeopleModel& model() const { return *model_; }
    [[nodiscard]] int Id() const { return model_->id; }
    [[nodiscard]] const platform::Ref<Secondary::IPeopleView>& BaseView() const { return baseView_; }
    // The view's state machine, or none without a view.
    [[nodiscard]] core::fsm::IFsm* Fsm() const;
    [[nodiscard]] const std::shared_ptr<PeopleNavigationSubController>& Navigation() const {
        return navigation_;
    }
    [[nodiscard]] const std::shared_ptr<PeopleAnimationSubController>& Animation() const {
        return animation_;
    }
    [[nodiscard]] const std::shared_ptr<PeopleTimedJobSubController>& TimedJob() const { return timedJob_; }

  protected:
    virtual void TickInternal(float deltaTime) { (void)deltaTime; }
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void SpawnInWorldInternal() {}
    virtual void DespawnFromWorldInternal() {}
    virtual void InitializeViewInternal(const platform::Ref<Secondary::IPeopleView>& baseView) {
        (void)baseView;
    }
    virtual void DisposeViewInternal(const platform::Ref<Secondary::IPeopleView>& baseView) {
        (void)baseView;
    }

  private:
    void DisposeSubControllers();
    void BindViewToSubControllers();

    std::unique_ptr<PeopleModel> model_;
    Services services_;
    platform::Ref<Secondary::IPeopleView> baseView_;
    std::shared_ptr<PeopleNavigationSubController> navigation_;
    std::shared_ptr<PeopleAnimationSubController> animation_;
    std::shared_ptr<PeopleTimedJobSubController> timedJob_;
};

}  // namespace modules::people

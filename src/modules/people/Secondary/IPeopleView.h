#pragma once

#include <memory>

#include "modules/walk/Secondary/INavigationEventsListener.h"
#include "modules/walk/Secondary/INavigationUnit.h"
#include "platform/objects/Ref.h"

namespace core::fsm {
class IFsm;
}
namespace platform::animation {
class Animator;
}
namespace modules::walk {
class UnitWalkController;
class UnitWalkSystem;
}  // namespace modules::walk

namespace modules::people::Secondary {

class IPeopleAnimationEventsListener;

// A person's scene object: a walking unit and the listener of its walker. After Initialize it has a
// walker registered with that walk system and a state machine. It forwards its walker's events to the one
// navigation listener set last and its animation-finished signal to the one animation listener set last.
class IPeopleView : public walk::Secondary::INavigationUnit,
                    public walk::Secondary::INavigationEventsListener {
  public:
    [[nodiscard]] virtual core::fsm::IFsm* Fsm() const = 0;
    [[nodiscard]] virtual std::shared_ptr<walk::UnitWalkController> Walk() const = 0;
    [[nodiscard]] virtual platform::animation::Animator* Animator() const = 0;
    virtual void Initialize(const std::shared_ptr<walk::UnitWalkSystem>& walkSystem) = 0;
    virtual void Dispose() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ListenToNavigationEvents(
        platform::Ref<walk::Secondary::INavigationEventsListener> listener) = 0;
    virtual void StopListeningToNavigationEvents() = 0;
    virtual void ListenToAnimationEvents(std::weak_ptr<IPeopleAnimationEventsListener> animationListener) = 0;
    virtual void StopListeningToAnimationEvents() = 0;
};

}  // namespace modules::people::Secondary

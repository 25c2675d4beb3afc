#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

namespace platform {
class Random;
}
namespace modules::zones {
class SlotController;
}
namespace salon::rules {
class VeskoZoneController;
}

namespace salon::game::people::actions {

// A shared person action that acts once the state is entered: without a live person it logs and
// finishes, otherwise OnEnterWith runs (and finishes or not, as the action says).
class PersonAction : public fsm::FlowPeopleControllerAction {
  public:
    void OnEnter() final;

  protected:
    virtual void OnEnterWith(rules::VeskoPeopleController& person) = 0;
};

// Where a person goes to reach a point.
struct Place {
    platform::Vector3 position;
    platform::Quaternion rotation;
};

// The zone view's entry point; none when its view has none.
std::optional<Place> ZoneEntryPoint(const rules::VeskoZoneController& zone);
// The slot's remote point for a remote slot view, else the slot view itself; none without a view.
std::optional<Place> SlotPlace(const modules::zones::SlotController& slot);
// The person, moved at once and turned to the rotation (its view too).
void Teleport(rules::VeskoPeopleController& person, const Place& place);
void WalkTo(rules::VeskoPeopleController& person, platform::Vector3 point);

// The random source the game shares, or one of the action's own.
std::shared_ptr<platform::Random> SharedRandom(platform::DiContainer& container);

}  // namespace salon::game::people::actions

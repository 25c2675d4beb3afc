#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/actions/PersonAction.h"
#include "salon/rules/people/PeopleWalkModel.h"

namespace modules::city::Primary {
class ICitySystem;
}
namespace salon::game::city {
class VeskoCityView;
}

namespace salon::game::people::actions {

// Walks to the entry point of the person's zone and finishes. A zone without one, or no zone: an error
// line and `exceptionEvent` to the person's machine; finishes.
class GoToAssignedZoneEntry : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "GoToAssignedZoneEntry";
    platform::fsm::EventParam exceptionEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
    virtual void Reach(rules::VeskoPeopleController& person, const Place& entry);
};

// The same, but the person is put at the entry point, unturned.
class TeleportToAssignedZoneEntry : public GoToAssignedZoneEntry {
  public:
    static constexpr std::string_view kTypeName = "TeleportToAssignedZoneEntry";

  protected:
    void Reach(rules::VeskoPeopleController& person, const Place& entry) override;
};

// Walks to the current city's despawn point for the person's type and work area. Does not finish.
class GoToDespawnPoint : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "GoToDespawnPoint";
    void Inject(platform::DiContainer& container) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<modules::city::Primary::ICitySystem> cities_;
};

// Puts the person at the current city's spawn point for its type and work area, turned as the point is.
// Finishes.
class TeleportToSpawnPoint : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "TeleportToSpawnPoint";
    void Inject(platform::DiContainer& container) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<modules::city::Primary::ICitySystem> cities_;
};

class StopMoving : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "StopMoving";

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// Sets the view's walk type; finishes.
class SetWalkType : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "SetWalkType";
    rules::PeopleWalkType walkType = rules::PeopleWalkType::Normal;
    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// The view of the city loaded now; none while no salon city is loaded.
city::VeskoCityView* CurrentCityView(const modules::city::Primary::ICitySystem* cities);

}  // namespace salon::game::people::actions

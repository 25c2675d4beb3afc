#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/actions/PersonAction.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace salon::game::people::actions {

// Locks one slot of the person's zone (and, when asked, of its child zones, depth first), drawn uniformly
// among the slots that pass every test asked for. None passes: nothing. Finishes.
class FindSlotInAssignedZone : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "FindSlotInAssignedZone";
    rules::eSlotType typeToFind = rules::eSlotType::Idle;
    platform::fsm::BoolParam needToBeFree{true};
    platform::fsm::BoolParam needsToCanStartUsing{false};
    platform::fsm::BoolParam findSlotInChildren;
    platform::fsm::BoolParam needsToHaveDependenciesReady{false};
    platform::fsm::BoolParam forbidZoneRepetition;
    platform::fsm::BoolParam forbidSlotRepetition;
    platform::fsm::BoolParam mustSlotOwnerZoneBeBuilt;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<platform::Random> random_;
};

class FreeSlot : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "FreeSlot";

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// Walks to the locked slot; without one "NAVIGATION_COMPLETED" goes to the person's machine at once, so a
// graph waiting for the arrival moves on. Does not finish.
class GoToAssignedSlot : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "GoToAssignedSlot";
    static constexpr std::string_view NAVIGATION_COMPLETED = "NAVIGATION_COMPLETED";

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// The locked slot records the person as standing in it, and the person is put at the slot's place.
class ReachSlot : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "ReachSlot";

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

// Puts the person at the locked slot's place and plays the slot's animation: one of its names at random
// when it plays a random one, else its own when it has one. Finishes.
class UseAssignedSlot : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "UseAssignedSlot";
    void Inject(platform::DiContainer& container) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<platform::Random> random_;
};

// Each frame: once the person's slot can start being used, raises `onUsableEvent` on this action's own
// machine and finishes.
class WaitForSlotToBeUsable : public fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "WaitForSlotToBeUsable";
    platform::fsm::EventParam onUsableEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnUpdate() override;
};

class HasSlotAssigned : public fsm::FlowConditionalPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "HasSlotAssigned";

  protected:
    bool Condition() override;
};

class CheckAssignedSlotType : public fsm::FlowConditionalPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "CheckAssignedSlotType";
    rules::eSlotType slotType = rules::eSlotType::Idle;
    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    bool Condition() override;
};

}  // namespace salon::game::people::actions

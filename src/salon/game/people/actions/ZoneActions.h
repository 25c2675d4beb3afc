#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/actions/PersonAction.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::zones::Primary {
class IZonesSystem;
}

namespace salon::game::people::actions {

// Among the usable salon zones of the type, the one whose entry point (else its level object) is nearest
// to the person becomes its zone; the first of equals wins. None: nothing. Finishes.
class AssignClosestZoneOfType : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "AssignClosestZoneOfType";
    rules::eZoneType zoneType = rules::eZoneType::Unknown;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zones_;
};

// The first salon zone of the type (of the person's work area when asked) becomes its zone, built or not.
class AssignFirstZoneOfType : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "AssignFirstZoneOfType";
    rules::eZoneType zoneType = rules::eZoneType::Unknown;
    platform::fsm::BoolParam ShouldBeSameWorkArea;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zones_;
};

// The first built waiting zone ("B_WAITING_AREA", "B_TAVERN_COUNTER") of the person's work area becomes
// its zone. None: nothing. Finishes.
class AssignWorkAreaWaitingZone : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "AssignWorkAreaWaitingZone";
    void Inject(platform::DiContainer& container) override;

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zones_;
};

// The person leaves its zone (remembered as the last one). Finishes.
class FreeZone : public PersonAction {
  public:
    static constexpr std::string_view kTypeName = "FreeZone";

  protected:
    void OnEnterWith(rules::VeskoPeopleController& person) override;
};

class CheckAssignedZoneType : public fsm::FlowConditionalPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "CheckAssignedZoneType";
    rules::eZoneType zoneType = rules::eZoneType::Unknown;
    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    bool Condition() override;
};

class HasZoneAssociated : public fsm::FlowConditionalPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "HasZoneAssociated";

  protected:
    bool Condition() override;
};

// True when the first salon zone of type QuarterArea exists and is built.
class IsQuarterAreaBuilt : public fsm::FlowConditionalPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "IsQuarterAreaBuilt";
    void Inject(platform::DiContainer& container) override;

  protected:
    bool Condition() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zones_;
};

}  // namespace salon::game::people::actions

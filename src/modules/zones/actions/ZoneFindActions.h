#pragma once

#include <memory>
#include <string_view>

#include "modules/zones/actions/ZoneFlowBaseAction.h"
#include "platform/values/Random.h"

namespace modules::zones::actions {

// "ZoneFindByType": the zones of that type, built or not, in registry order; a random one or the first.
class ZoneFindByType : public ZoneFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneFindByType";

    platform::fsm::StringParam zoneType;
    platform::fsm::BoolParam selectRandom;
    platform::fsm::StringParam storeZoneId;
    platform::fsm::EventParam onZoneFoundEvent;
    platform::fsm::EventParam onZoneNotFoundEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<platform::Random> random_;
};

// "ZoneFindChidlByType": the built direct children of a zone that are of that type; random or first.
class ZoneFindChidlByType : public ZoneFlowBaseAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneFindChidlByType";

    platform::fsm::StringParam parentZoneId;
    platform::fsm::StringParam childZoneType;
    platform::fsm::BoolParam selectRandom;
    platform::fsm::StringParam storeChildZoneId;
    platform::fsm::EventParam onChildFoundEvent;
    platform::fsm::EventParam onChildNotFoundEvent;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<platform::Random> random_;
};

}  // namespace modules::zones::actions

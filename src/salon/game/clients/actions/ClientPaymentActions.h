#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/fsm/Param.h"
#include "platform/values/Random.h"
#include "salon/game/people/fsm/FlowClientControllerAction.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

namespace modules::city::Primary {
class ICitySystem;
}
namespace modules::time::Primary {
class ITimeService;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class IBonusService;
class IClientsSystem;
class IFinancialSummaryService;
}  // namespace salon::rules
namespace salon::game::statistics {
class VeskoStatisticsService;
}

namespace salon::game::clients::actions {

// Makes the generator of the service's bonus draws from the real time in whole seconds, so clients served
// within one second draw alike. Tests replace it.
using SeededGeneratorOf = std::function<platform::Random(std::int64_t wholeSeconds)>;

// After the shampoo: one draw per currency against the chair's and the employee's chances; below the
// triple chance triples the payment, else below the double chance doubles it.
class ProcessShampooEffects : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ProcessShampooEffects";

    SeededGeneratorOf generatorOf = platform::Random::FromWholeSeconds;

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IBonusService> bonusService_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<rules::IFinancialSummaryService> financialSummary_;
};

// The finished style's money and reputation into the wallet: the style's totals times (bonus + the
// doubled or tripled multiplier). Without a current request or an attending employee nothing is added.
class AddExpenseFromStyleJob : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "AddExpenseFromStyleJob";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IBonusService> bonusService_;
    std::shared_ptr<rules::IFinancialSummaryService> financialSummary_;
};

// The selling stand's items, when "B_SELLING_STAND" is built: one draw per item against its chance.
class SetSellingStandItemsPurchase : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetSellingStandItemsPurchase";
    static constexpr std::string_view SELLING_STAND_ID = "B_SELLING_STAND";

    SeededGeneratorOf generatorOf = platform::Random::FromWholeSeconds;

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<rules::IBonusService> bonusService_;
    std::shared_ptr<modules::time::Primary::ITimeService> timeService_;
    std::shared_ptr<modules::city::Primary::ICitySystem> citySystem_;
};

// Payment: the wallet credits its expenses, the client statistics follow, and the attending employee
// counts one more client.
class ProcessClientWallet : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "ProcessClientWallet";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<statistics::VeskoStatisticsService> statistics_;
};

// Lets the clients system remove the client on its next tick.
class DespawnClient : public people::fsm::FlowClientControllerAction {
  public:
    static constexpr std::string_view kTypeName = "DespawnClient";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IClientsSystem> clientsSystem_;
};

// Shows or hides the person's view.
class SetViewActive : public people::fsm::FlowPeopleControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetViewActive";

    platform::fsm::BoolParam isActive;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

}  // namespace salon::game::clients::actions

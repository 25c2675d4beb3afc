#pragma once

#include <memory>
#include <string_view>

#include "salon/game/people/fsm/FlowEmployeeControllerAction.h"

namespace modules::city::Primary {
class ICitySystem;
}
namespace salon::rules {
class IBoostingSystem;
class IFinancialSummaryService;
}  // namespace salon::rules
namespace salon::game::time {
class ReceptionService;
}
namespace salon::game::statistics {
class VeskoStatisticsService;
}

namespace salon::game {
class VeskoQuestSystem;
}

namespace salon::game::employees::actions {

// Opens the reception: its table is rebuilt from the built reception zones and their queues open.
class OpenReception final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "OpenReception";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<time::ReceptionService> reception_;
};

// Shows or hides the closed-salon masks of the loaded salon city.
class SetCityMasksStatus final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetCityMasksStatus";
    platform::fsm::BoolParam isActive;

    void Describe(platform::fsm::ParamVisitor& v) override;
    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::weak_ptr<modules::city::Primary::ICitySystem> cities_;
};

// Closes the day's books: a new summary day starts, the tap boost resets, and the daily statistics take
// the record day's figures.
class SetDayFinishedFinancialSummary final : public people::fsm::FlowEmployeeControllerAction {
  public:
    static constexpr std::string_view kTypeName = "SetDayFinishedFinancialSummary";

    void Inject(platform::DiContainer& container) override;
    void OnEnter() override;

  private:
    std::shared_ptr<rules::IFinancialSummaryService> summary_;
    std::shared_ptr<statistics::VeskoStatisticsService> statistics_;
    std::shared_ptr<rules::IBoostingSystem> boosting_;
    std::shared_ptr<VeskoQuestSystem> quests_;
};

}  // namespace salon::game::employees::actions

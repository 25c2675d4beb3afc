#include "salon/game/employees/actions/SalonDayActions.h"

#include "modules/city/Primary/ICitySystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/city/VeskoCityView.h"
#include "salon/game/employees/EmployeesCity.h"
#include "salon/game/quests/VeskoQuestSystem.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/economy/summary/DailySummary.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"

namespace salon::game::employees::actions {

void OpenReception::Inject(platform::DiContainer& container) {
    _reception = container.TryResolve<time::ReceptionService>();
}

void OpenReception::OnEnter() {
    if (_reception) _reception->Open();
    Finish();
}

void SetCityMasksStatus::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("isActive"), isActive);
}

void SetCityMasksStatus::Inject(platform::DiContainer& container) {
    _cities = container.TryResolve<modules::city::Primary::ICitySystem>();
}

void SetCityMasksStatus::OnEnter() {
    const auto cities = _cities.lock();
    if (auto* view = CurrentSalonCityView(cities.get())) view->SetCityMasksStatus(isActive.Value());
    Finish();
}

void SetDayFinishedFinancialSummary::Inject(platform::DiContainer& container) {
    _summary = container.TryResolve<rules::IFinancialSummaryService>();
    _statistics = container.TryResolve<statistics::VeskoStatisticsService>();
    _boosting = container.TryResolve<rules::IBoostingSystem>();
    _quests = container.TryResolve<VeskoQuestSystem>();
}

void SetDayFinishedFinancialSummary::OnEnter() {
    Finish();
    if (_summary) _summary->OnNewDayStarted();
    if (_boosting) _boosting->ResetValues();
    const auto& record = _summary ? _summary->MaxRecordDay() : nullptr;
    if (record && _statistics) {
        _statistics->SetCLientsAttendedDay(record->cutsDone);
        _statistics->SetMoneyEarnedDay(record->moneyWon);
        _statistics->SetReputationEarnedDay(record->reputationWon);
        _statistics->SetBonusEarnedDay(2, record->doubleBonusWon);
        _statistics->SetBonusEarnedDay(3, record->tripleBonusWon);
    }
    if (_quests) _quests->RefreshAllQuestsAndMenu();
}

}  // namespace salon::game::employees::actions

/*
 * Actions that reach from an employee's machine into salon-wide systems: the reception, the city
 * view and the day's accounts. Inject looks the systems up and OnEnter uses them; where a lookup
 * came back empty, that part of the work is skipped and the action still finishes. None of them
 * looks at the employee itself.
 */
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
    reception_ = container.TryResolve<time::ReceptionService>();
}

void OpenReception::OnEnter() {
    if (reception_) reception_->Open();
    Finish();
}

void SetCityMasksStatus::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("isActive"), isActive);
}

void SetCityMasksStatus::Inject(platform::DiContainer& container) {
    cities_ = container.TryResolve<modules::city::Primary::ICitySystem>();
}

void SetCityMasksStatus::OnEnter() {
    // The lock keeps the city system alive while its view is used; without a salon view the masks
    // stay as they are.
    const auto cities = cities_.lock();
    if (auto* view = CurrentSalonCityView(cities.get())) view->SetCityMasksStatus(isActive.Value());
    Finish();
}

void SetDayFinishedFinancialSummary::Inject(platform::DiContainer& container) {
    summary_ = container.TryResolve<rules::IFinancialSummaryService>();
    statistics_ = container.TryResolve<statistics::VeskoStatisticsService>();
    boosting_ = container.TryResolve<rules::IBoostingSystem>();
    quests_ = container.TryResolve<VeskoQuestSystem>();
}

void SetDayFinishedFinancialSummary::OnEnter() {
    Finish();
    // The new day starts before the record is read below, so MaxRecordDay answers from the summary
    // as this call leaves it.
    if (summary_) summary_->OnNewDayStarted();
    if (boosting_) boosting_->ResetValues();
    const auto& record = summary_ ? summary_->MaxRecordDay() : nullptr;
    // With no record day, or no statistics service, the daily statistics keep their earlier
    // values.
    if (record && statistics_) {
        statistics_->SetCLientsAttendedDay(record->cutsDone);
        statistics_->SetMoneyEarnedDay(record->moneyWon);
        statistics_->SetReputationEarnedDay(record->reputationWon);
        // Bonuses are filed by multiplier: 2 for the double ones, 3 for the triple ones.
        statistics_->SetBonusEarnedDay(2, record->doubleBonusWon);
        statistics_->SetBonusEarnedDay(3, record->tripleBonusWon);
    }
    // Comes last, so the quests are refreshed after the statistics above have been written.
    if (quests_) quests_->RefreshAllQuestsAndMenu();
}

}  // namespace salon::game::employees::actions

/*
 * Turns the length of an absence into earnings by scaling the current city's best day. Simulate
 * works out the paid hours from the schedule and the reduction factors from the configuration,
 * then computes money, reputation, cuts and visits from the same hours. Full totals go to the
 * result, the currency service and the employees, while the financial summary receives them
 * divided by the number of days. Ports may be null: the step that needs one is then skipped or
 * uses a neutral value.
 */
#include "salon/game/away/AwayDailySummarySimulatorSubService.h"

#include <cmath>
#include <sstream>
#include <string>

#include "data/save/ISaveService.h"
#include "modules/away/Secondary/IAwaySimulationResult.h"
#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/schedule/ScheduleModel.h"
#include "modules/time/TimeService.h"
#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/config/VeskoConfigurationStaticModel.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/summary/DailySummary.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/employees/EmployeeClientsAttendedSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace salon::game::away {

namespace {

constexpr const char* kTag = "#SIMULATION# ";
constexpr int kUnifiedHour = modules::time::TimeService::UNIFIED_HOUR;
constexpr int kUnifiedDay = modules::time::TimeService::UNIFIED_DAY;
constexpr double kHoursInDay = 24.0;

// nearbyint under the default rounding mode rounds halves to even.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string Text(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void LogQuantity(const char* what, double raw, const char* joint, double reduction, double reduced) {
    platform::Log::Info(std::string(kTag) + "---- " + what + " simulated = " + Text(raw) + joint +
                        Text(reduction) + " = " + Text(reduced));
}

// An integer figure of the best day: its share of the paid hours, rounded, then reduced and rounded again.
int ReducedShare(int bestValue, double hours, double factor) {
    // Rounding twice can differ from rounding once. A best value of 31 over 2 hours at a factor of
    // 0.5 gives 2.58, rounded to 3, then 1.5, rounded to 2; a single rounding of 1.29 would give
    // 1.
    return Round(Round(bestValue / kHoursInDay * hours) * factor);
}

const rules::VeskoCityPersistentModel* CurrentCity(const rules::GamePersistentModel* record) {
    if (!record) return nullptr;
    const auto found = record->cities.records.find(record->currentCityLevel);
    return found == record->cities.records.end() ? nullptr : &found->second;
}

}  // namespace

int AwayDailySummarySimulatorSubService::GetOpenSecondsInDay() const {
    const auto model =
        ports_.scheduleService ? ports_.scheduleService->GetScheduleModel(kOpenSchedule) : nullptr;
    if (!model || model->scheduleTimes.empty()) return 0;
    // Later windows of the same schedule do not lengthen the open time.
    const auto& window = model->scheduleTimes.front();
    return modules::time::TimeService::CalculateDuration(window.unifiedTimeStarts, window.unifiedTimeEnds);
}

double AwayDailySummarySimulatorSubService::PaidHours(int gameTime, int openDuration) {
    const int days = gameTime / kUnifiedDay;
    // The first division is in doubles and keeps part hours, whereas the open hours are divided as
    // integers, so ten and a half open hours count as 10. If a day is 24 unified hours, 54 hours
    // away with 10 open hours a day leave 54 - 2 * 10 = 34.
    return static_cast<double>(gameTime) / kUnifiedHour - days * (openDuration / kUnifiedHour);
}

int AwayDailySummarySimulatorSubService::DayDivisor(int gameTime) {
    const int days = gameTime / kUnifiedDay;
    // Never 0, so the result can be used as a divisor: 0 or 1 whole days give 1, and 3 give 3.
    return days >= 2 ? days : 1;
}

double AwayDailySummarySimulatorSubService::SimulateMoney(const rules::DailySummary* best, double hours,
                                                          double factor, bool log) const {
    if (!best) return 0;
    // A best day of 240 over 12 paid hours at a factor of 0.75 gives 240 / 24 * 12 = 120, then 90.
    // Unlike the integer figures, money is not rounded.
    const double raw = best->moneyWon / kHoursInDay * hours;
    const double money = raw * factor;
    if (log) LogQuantity("Money", raw, " after reduction of ", 1 - factor, money);
    return money;
}

int AwayDailySummarySimulatorSubService::SimulateReputation(const rules::DailySummary* best, double hours,
                                                            double factor, bool log) const {
    if (!best) return 0;
    // The raw figure logged below repeats the inner rounding of ReducedShare, so the log shows the
    // number the factor was applied to.
    const int reputation = ReducedShare(best->reputationWon, hours, factor);
    if (log)
        LogQuantity("Reputation", Round(best->reputationWon / kHoursInDay * hours), " after reduction of ",
                    1 - factor, reputation);
    return reputation;
}

int AwayDailySummarySimulatorSubService::SimulateCuts(const rules::DailySummary* best, double hours,
                                                      double factor, bool log) const {
    if (!best) return 0;
    const int cuts = ReducedShare(best->cutsDone, hours, factor);
    if (log)
        LogQuantity("Cuts", Round(best->cutsDone / kHoursInDay * hours), " with reduction of ", 1 - factor,
                    cuts);
    return cuts;
}

int AwayDailySummarySimulatorSubService::SimulateVisits(const rules::DailySummary* best, double hours,
                                                        double factor, bool log) const {
    if (!best) return 0;
    const int visits = ReducedShare(best->visitsReceived, hours, factor);
    if (log)
        LogQuantity("Visits", Round(best->visitsReceived / kHoursInDay * hours), " with reduction of ",
                    1 - factor, visits);
    return visits;
}

std::shared_ptr<rules::DailySummary> AwayDailySummarySimulatorSubService::GenerateCurrentDailySummary(
    double money, int reputation, int cuts, int visits, int dayDivisor) {
    auto summary = std::make_shared<rules::DailySummary>();
    summary->moneyWon = money / dayDivisor;
    // Integer division drops the remainder, so 7 cuts over 2 days become 3; money above is divided
    // as a double.
    summary->reputationWon = reputation / dayDivisor;
    summary->cutsDone = cuts / dayDivisor;
    summary->visitsReceived = visits / dayDivisor;
    return summary;
}

void AwayDailySummarySimulatorSubService::Simulate(int gameTime,
                                                   modules::away::Secondary::IAwaySimulationResult& result) {
    const int open = GetOpenSecondsInDay();
    const auto record =
        ports_.saveService ? ports_.saveService->GetPersistentModel<rules::GamePersistentModel>() : nullptr;
    const auto* city = CurrentCity(record.get());
    // Leaves before the result, the reputation or any employee is changed.
    if (!city) {
        platform::Log::Info(std::string(kTag) + "---- No record of the current city; nothing simulated");
        return;
    }
    // Null when no best day is recorded: the four figures are then 0, yet a summary of zeros is
    // still handed on. The pointer leads into record, which has to stay in scope while best is in
    // use.
    const rules::DailySummary* best = city->financialSummary.maxRecordDaySummary.get();
    const double hours = PaidHours(gameTime, open);

    const auto configuration = ports_.staticModel
                                   ? std::dynamic_pointer_cast<rules::VeskoConfigurationStaticModel>(
                                         ports_.staticModel->GetConfiguration())
                                   : nullptr;
    // A missing configuration, or one of another type, means no reduction and a factor of 1; a
    // reduction of 0.25 gives 0.75. This factor applies to money and reputation, the next one to
    // cuts and visits.
    const double currencyFactor = 1.0 - (configuration ? configuration->simulationCurrencyReduction : 0.0);
    const double clientsFactor = 1.0 - (configuration ? configuration->simulationClientsReduction : 0.0);

    const double money = SimulateMoney(best, hours, currencyFactor, true);
    result.SetMoneyGenerated(money);
    const int reputation = SimulateReputation(best, hours, currencyFactor, true);
    if (ports_.currencyService)
        ports_.currencyService->AddReputation(reputation, kReputationItemType,
                                              rules::eCurrencyConcept::Client);
    const int cuts = SimulateCuts(best, hours, clientsFactor, true);
    const int visits = SimulateVisits(best, hours, clientsFactor, true);
    AddClientsToEmployees(visits);

    // The amounts credited above are whole totals; only this summary is an average per day.
    const auto summary = GenerateCurrentDailySummary(money, reputation, cuts, visits, DayDivisor(gameTime));
    if (ports_.financialSummaryService) ports_.financialSummaryService->SimulateCurrentSummary(summary);
    platform::Log::Info(std::string(kTag) + "---- NEW SUMMARY = " + summary->ToString());
}

void AwayDailySummarySimulatorSubService::AddClientsToEmployees(int visits) const {
    if (!ports_.employeesSystem) return;
    const auto& byArea = ports_.employeesSystem->WorkingEmployeesByArea();
    // Counts first, since the share depends on the total. The test must match the one in the
    // second loop, or the share would go to a different number of employees than it was divided
    // by.
    int working = 0;
    for (const auto& [area, employees] : byArea)
        for (const auto& employee : employees)
            if (employee && employee->ClientsAttended()) ++working;
    // Nobody at work: the visits have nobody to be shared by.
    if (working == 0) return;
    // Rounded per head, so the shares need not add up to visits: 10 visits among 4 employees give
    // 2.5, rounded to 2 each, 8 in all.
    const int perEmployee = Round(static_cast<double>(visits) / working);
    for (const auto& [area, employees] : byArea) {
        for (const auto& employee : employees) {
            if (!employee || !employee->ClientsAttended()) continue;
            employee->ClientsAttended()->AddClientsAttended(perEmployee);
            const auto* staticModel = employee->StaticModel();
            platform::Log::Info(std::string(kTag) + "---- ---- Clients added to employee id = " +
                                (staticModel ? staticModel->id : std::string()) + " with " +
                                std::to_string(perEmployee) + " clients");
        }
    }
}

}  // namespace salon::game::away

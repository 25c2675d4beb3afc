#pragma once

#include <memory>

namespace data::save {
class ISaveService;
}
namespace modules::schedule::Primary {
class IScheduleService;
}
namespace modules::away::Secondary {
class IAwaySimulationResult;
}
namespace salon::rules {
class ICurrencyService;
class IEmployeesSystem;
class IFinancialSummaryService;
struct DailySummary;
}  // namespace salon::rules
namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::away {

// The earnings of the time away, derived from the current city's best day: money for the result,
// reputation credited at once, the attended clients spread over the working employees and a simulated
// current day handed to the financial summary.
class AwayDailySummarySimulatorSubService {
  public:
    static constexpr const char* kOpenSchedule = "open";
    static constexpr const char* kReputationItemType = "Reputation";

    struct Ports {
        std::shared_ptr<modules::schedule::Primary::IScheduleService> scheduleService;
        std::shared_ptr<data::save::ISaveService> saveService;
        std::shared_ptr<const VeskoGameStaticModel> staticModel;
        std::shared_ptr<rules::ICurrencyService> currencyService;
        std::shared_ptr<rules::IEmployeesSystem> employeesSystem;
        std::shared_ptr<rules::IFinancialSummaryService> financialSummaryService;
    };

    explicit AwayDailySummarySimulatorSubService(Ports ports) : ports_(std::move(ports)) {}

    // `gameTime` is the unified duration away. Without a record of the current city nothing happens.
    void Simulate(int gameTime, modules::away::Secondary::IAwaySimulationResult& result);

    // The length of the first "open" window as a unified duration; 0 without one.
    [[nodiscard]] int GetOpenSecondsInDay() const;

    // The paid hours of a unified duration away: its hours with the minutes as hundredths of an hour, less
    // the open hours of one day for each whole day.
    [[nodiscard]] static double PaidHours(int gameTime, int openDuration);
    // Whole days of two or more divide the simulated day by their number.
    [[nodiscard]] static int DayDivisor(int gameTime);

    // Each is 0 without a best day.
    [[nodiscard]] double SimulateMoney(const rules::DailySummary* best, double hours, double factor,
                                       bool log) const;
    [[nodiscard]] int SimulateReputation(const rules::DailySummary* best, double hours, double factor,
                                         bool log) const;
    [[nodiscard]] int SimulateCuts(const rules::DailySummary* best, double hours, double factor,
                                   bool log) const;
    [[nodiscard]] int SimulateVisits(const rules::DailySummary* best, double hours, double factor,
                                     bool log) const;

    [[nodiscard]] static std::shared_ptr<rules::DailySummary> GenerateCurrentDailySummary(
        double money, int reputation, int cuts, int visits, int dayDivisor);

  private:
    void AddClientsToEmployees(int visits) const;

    Ports ports_;
};

}  // namespace salon::game::away

#pragma once

#include <memory>
#include <vector>

#include "salon/game/notifications/INotificationsHelper.h"

namespace modules::time::Primary {
class ITimeService;
}
namespace modules::schedule::Primary {
class IScheduleService;
}
namespace salon::rules {
class ICurrencyService;
class IFinancialSummaryService;
class IStorySystem;
class IStylesSystem;
class StyleController;
}  // namespace salon::rules

namespace salon::game::notifications {

// Estimates the real time until the reputation reaches a goal, at the pace of the best day spread over the
// hours the salon is closed and open.
class VeskoNotificationsHelper : public INotificationsHelper {
  public:
    static constexpr const char* MAIN_STORY_TYPE = "Main";
    static constexpr const char* SHOP_OPEN_SCHEDULE = "open";
    static constexpr int kMinimumEstimate = 300;

    // A locked style with the reputation it needs for its next level.
    struct LockedStyle {
        std::shared_ptr<rules::StyleController> style;
        int neededReputation = 0;
    };
    // Orders locked styles by the reputation they need, ascending.
    struct StyleComparer {
        bool operator()(const LockedStyle& a, const LockedStyle& b) const {
            return a.neededReputation < b.neededReputation;
        }
    };

    struct Ports {
        std::shared_ptr<rules::IFinancialSummaryService> financialSummaryService;
        std::shared_ptr<rules::ICurrencyService> currencyService;
        std::shared_ptr<rules::IStorySystem> storySystem;
        std::shared_ptr<rules::IStylesSystem> stylesSystem;
        std::shared_ptr<modules::time::Primary::ITimeService> timeService;
        std::shared_ptr<modules::schedule::Primary::IScheduleService> scheduleService;
    };

    explicit VeskoNotificationsHelper(Ports ports) : ports_(std::move(ports)) {}

    // The first unplayed main chapter whose reputation is still ahead.
    [[nodiscard]] int GetTimeForNewChapter() override;
    // The cheapest still-locked hair or beard style.
    [[nodiscard]] int GetTimeForNewStyle() override;
    // 0 when the goal is behind or nothing is earned on the best day; otherwise at least kMinimumEstimate.
    [[nodiscard]] int GetEstimateToReach(int goalReputation) const;

    // The still-locked styles, hair first, sorted by the reputation they need (stable among equals).
    [[nodiscard]] std::vector<LockedStyle> LockedStyles() const;

  private:
    [[nodiscard]] int Reputation() const;

    Ports ports_;
};

}  // namespace salon::game::notifications

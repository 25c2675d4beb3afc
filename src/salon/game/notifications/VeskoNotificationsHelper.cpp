/*
 * Turns reputation goals into waiting times in real seconds. Each of the two queries picks a goal,
 * the next main chapter or the cheapest locked style, and hands it to GetEstimateToReach, which
 * divides the missing reputation by a pace drawn from the best recorded day. No result is kept
 * between calls, so an answer reflects the services' state at that moment.
 */
#include "salon/game/notifications/VeskoNotificationsHelper.h"

#include <algorithm>
#include <cmath>

#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/schedule/ScheduleModel.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/time/TimeService.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/summary/DailySummary.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::game::notifications {

namespace {
constexpr int kHalfHoursInDay = 48;
constexpr int kUnifiedHour = modules::time::TimeService::UNIFIED_HOUR;
}  // namespace

int VeskoNotificationsHelper::Reputation() const {
    return ports_.currencyService ? ports_.currencyService->ReputationAmount() : 0;
}

int VeskoNotificationsHelper::GetTimeForNewChapter() {
    if (!ports_.storySystem) return 0;
    const int reputation = Reputation();
    // The comparison is strict: an unplayed chapter whose reputation is already reached is passed
    // over and the search goes on to a later one. At 500 reputation a chapter needing 500 is
    // skipped and one needing 501 matches.
    const auto story = ports_.storySystem->FindFirst([reputation](const rules::StoryController& s) {
        return s.StaticModel().type == MAIN_STORY_TYPE && !s.IsPlayed() &&
               s.StaticModel().resourceNeeded > reputation;
    });
    return story ? GetEstimateToReach(story->StaticModel().resourceNeeded) : 0;
}

std::vector<VeskoNotificationsHelper::LockedStyle> VeskoNotificationsHelper::LockedStyles() const {
    std::vector<LockedStyle> locked;
    if (!ports_.stylesSystem) return locked;
    const int reputation = Reputation();
    const auto& styles = ports_.stylesSystem->Styles();
    // Hair is collected before beard, and the stable sort below keeps that order among styles
    // needing the same reputation.
    for (const rules::eStyleType type : {rules::eStyleType::Hair, rules::eStyleType::Beard}) {
        const auto found = styles.find(type);
        if (found == styles.end()) continue;
        for (const auto& style : found->second) {
            // A level below 0 marks a locked style, so the points asked for next are those of the
            // level above it: level -1 asks for level 0.
            if (!style || style->Level() >= 0) continue;
            const int needed = style->UnlockReputationPoints(style->Level() + 1);
            // A style whose points are already reached is left out, as there is nothing to wait
            // for.
            if (reputation < needed) locked.push_back({style, needed});
        }
    }
    std::stable_sort(locked.begin(), locked.end(), StyleComparer{});
    return locked;
}

int VeskoNotificationsHelper::GetTimeForNewStyle() {
    const auto locked = LockedStyles();
    // The list is sorted ascending, so its front is the cheapest style.
    return locked.empty() ? 0 : GetEstimateToReach(locked.front().neededReputation);
}

int VeskoNotificationsHelper::GetEstimateToReach(int goalReputation) const {
    const int reputation = Reputation();
    // A goal equal to the current reputation passes this check and, given a best day with
    // reputation won, ends at kMinimumEstimate.
    if (goalReputation < reputation) return 0;
    const auto& best =
        ports_.financialSummaryService ? ports_.financialSummaryService->MaxRecordDay() : nullptr;
    if (!best || best->reputationWon == 0) return 0;
    int open = 0;
    // Only the first window of the schedule counts. With no service, model or window the open time
    // stays 0.
    if (const auto model =
            ports_.scheduleService ? ports_.scheduleService->GetScheduleModel(SHOP_OPEN_SCHEDULE) : nullptr;
        model && !model->scheduleTimes.empty()) {
        const auto& window = model->scheduleTimes.front();
        open =
            modules::time::TimeService::CalculateDuration(window.unifiedTimeStarts, window.unifiedTimeEnds);
    }
    const int slices = kHalfHoursInDay - open / kUnifiedHour;
    // Integer division drops the fraction: 400 reputation over 38 slices gives a pace of 10, and
    // 30 over 38 gives 0, which leads to the minimum below.
    const int pace = slices > 0 ? best->reputationWon / slices : 0;
    const float secondsPerGameHour =
        ports_.timeService ? ports_.timeService->ConvertUnifiedDurationToRealSeconds(kUnifiedHour) : 0.0f;
    // Without any pace the goal is never reached by the estimate: the minimum stands.
    if (pace == 0) return kMinimumEstimate;
    // Divided as floats so that a part of a pace step still counts. With 100 reputation missing, a
    // pace of 10 and 60 seconds per game hour the result is 600; with 5 missing it is 30, raised
    // to 300. Without a time service it is 0 and also becomes 300.
    const float estimate = std::ceil(static_cast<float>(goalReputation - reputation) /
                                     static_cast<float>(pace) * secondsPerGameHour);
    return std::max(kMinimumEstimate, static_cast<int>(estimate));
}

}  // namespace salon::game::notifications

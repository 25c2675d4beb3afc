/*
 * Simulates an achievements service in memory. Achievements are registered with Add; progress and
 * increment requests are logged, look up their entry, raise its percentage through SetPercent and
 * answer the callback before returning. The public flags script the outcome: succeed governs
 * progress and increments, answerLoads governs loading, and authenticated only changes what the
 * sign-in query answers.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/IAchievementsSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the games-service achievements: every request answers at once. Progress never goes down; an
// incremental achievement's percentage is its steps over its total steps; 100 % completes an achievement.
// Requests for an id the service does not know fail.
class ScriptedAchievementsSdk final : public IAchievementsSdk {
  public:
    // An achievement of the service; `totalSteps` above 0 makes it incremental.
    void Add(const std::string& id, int totalSteps = 0) {
        // Checked before the insert, so an id added twice is listed once and keeps its first
        // place. The new entry replaces the old one, which resets its progress and steps.
        if (!achievements_.contains(id)) order_.push_back(id);
        Entry entry;
        entry.achievement.id = id;
        entry.totalSteps = totalSteps;
        achievements_.insert_or_assign(id, entry);
    }

    [[nodiscard]] bool IsLocalUserAuthenticated() const override { return authenticated; }

    void LoadAchievements(LoadCallback callback) override {
        log.Add("loadAchievements");
        if (!callback) return;
        if (!answerLoads) {
            // nullopt stands for a failed load, as opposed to an empty list when no achievement
            // was added.
            callback(std::nullopt);
            return;
        }
        std::vector<PlatformAchievement> loaded;
        // at() finds each id because Add fills both containers and nothing removes from either.
        for (const auto& id : order_) loaded.push_back(achievements_.at(id).achievement);
        callback(std::move(loaded));
    }

    void ReportProgress(const std::string& id, double progress, ResultCallback callback) override {
        log.Add("reportProgress",
                {{"id", id}, {"progress", SdkCallLog::Typed(static_cast<float>(progress))}});
        Entry* entry = Find(id);
        // Sets the percentage but not the step count. With 10 total steps, a report of 50 followed
        // by one step computes 10 %, and the achievement stays at 50.
        if (entry != nullptr && succeed) SetPercent(*entry, progress);
        if (callback) callback(entry != nullptr && succeed);
    }

    void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) override {
        log.Add("incrementAchievement", {{"id", id}, {"steps", SdkCallLog::Typed(steps)}});
        Entry* entry = Find(id);
        // Requiring totalSteps above 0 makes increments of a plain achievement fail and also rules
        // out a division by zero below.
        const bool ok = entry != nullptr && succeed && entry->totalSteps > 0;
        if (ok) {
            entry->steps += steps;
            // The 100.0 forces floating-point division: 1 of 4 steps gives 25, and 3 more give 100
            // and complete it.
            SetPercent(*entry, 100.0 * entry->steps / entry->totalSteps);
        }
        if (callback) callback(ok);
    }

    [[nodiscard]] std::optional<PlatformAchievement> Get(const std::string& id) const {
        const auto it = achievements_.find(id);
        if (it == achievements_.end()) return std::nullopt;
        return it->second.achievement;
    }

    bool authenticated = true;
    bool succeed = true;
    bool answerLoads = true;
    SdkCallLog log;

  private:
    struct Entry {
        PlatformAchievement achievement;
        int totalSteps = 0;
        int steps = 0;
    };

    // Returns a pointer into the map, or null for an unknown id, so changes through it reach the
    // stored entry.
    Entry* Find(const std::string& id) {
        const auto it = achievements_.find(id);
        return it == achievements_.end() ? nullptr : &it->second;
    }

    static void SetPercent(Entry& entry, double percent) {
        auto& achievement = entry.achievement;
        // Capped at 100 and never below the present value: 130 becomes 100, and 20 after 50 leaves
        // 50.
        achievement.percentCompleted = std::max(achievement.percentCompleted, std::min(percent, 100.0));
        if (achievement.percentCompleted >= 100.0) achievement.completed = true;
    }

    std::map<std::string, Entry> achievements_;
    // Ids in the order first added, since the map itself iterates sorted by id.
    std::vector<std::string> order_;
};

}  // namespace platform::outside

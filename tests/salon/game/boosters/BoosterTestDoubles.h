/*
 * Keeps booster tests free of real servers, popups and screens by answering through plain public
 * fields that a test sets beforehand or reads afterwards. Callbacks take one of two paths: the gem
 * server and the showing of the loading popup run them inside the call, while the hiding of a
 * popup parks them in a list until the test releases them. That split lets a test look at the
 * state between a claim, the popup's hide and the reward. Counters and traces add up over the life
 * of an object.
 */
#pragma once

// Stand-ins of what the video boosters reach: the best day, the drone gems' server, the popups and the
// screens, the resource effects and analytics. Each records what it was asked.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "salon/game/boosters/IBoosterScreens.h"
#include "salon/game/boosters/IVipGemsServer.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/rules/economy/summary/DailySummary.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"

namespace boostertest {

struct BestDay : salon::rules::IFinancialSummaryService {
    // Null means there is no record day yet. MaxRecordDay returns a reference to this field, so a
    // reassignment shows at the next read.
    std::shared_ptr<salon::rules::DailySummary> record;
    // Stays null; it exists because the accessors return references and need an object that
    // outlives the call.
    std::shared_ptr<salon::rules::DailySummary> none;
    const std::shared_ptr<salon::rules::DailySummary>& Current() const override { return none; }
    const std::shared_ptr<salon::rules::DailySummary>& LastDay() const override { return none; }
    const std::shared_ptr<salon::rules::DailySummary>& MaxRecordDay() const override { return record; }
    void Initialize() override {}
    void Dispose() override {}
    void OnNewDayStarted() override {}
    void SimulateCurrentSummary(std::shared_ptr<salon::rules::DailySummary>) override {}
    salon::rules::FinancialSummaryPersistentModel Save() const override { return {}; }
    void Load(const salon::rules::FinancialSummaryPersistentModel&) override {}
};

// Answers at once: the prize, or a failure while `fail` is set.
struct VipGems : salon::game::boosters::IVipGemsServer {
    int prize = 7;
    // Both flags are read at each call, so a test can let the prize arrive and still fail the
    // claim, or flip one between two attempts.
    bool failCalculate = false;
    bool failClaim = false;
    int claims = 0;
    void CalculateVipGems(std::function<void(int)> onSuccess, std::function<void()> onFail) override {
        if (failCalculate)
            onFail();
        else
            onSuccess(prize);
    }
    void ClaimVipGems(std::function<void()> onSuccess, std::function<void()> onFail) override {
        // Counted before the answer, so failed attempts count too: one failure followed by one
        // success gives 2.
        ++claims;
        if (failClaim)
            onFail();
        else
            onSuccess();
    }
};

// The loading popup shows at once; its hide completes when the test says so.
struct Popups : salon::game::IBlockingPopups {
    std::vector<std::string> trace;
    std::vector<std::function<void()>> hiding;
    void ShowLoading(std::function<void()> onShown) override {
        trace.push_back("show loading");
        if (onShown) onShown();
    }
    void HideLoading(std::function<void()> onHidden) override {
        trace.push_back("hide loading");
        // An empty callback is parked as well and skipped in FinishHiding.
        hiding.push_back(std::move(onHidden));
    }
    void ShowError(const std::string& title, const std::string& description, const std::string& button,
                   const std::string& sheet) override {
        trace.push_back("error " + title + " " + description + " " + button + " " + sheet);
    }
    void FinishHiding() {
        // The list is moved out before the callbacks run, so one that calls HideLoading again adds
        // to the emptied list, not to the one being walked, and waits for the next FinishHiding.
        const auto pending = std::move(hiding);
        hiding.clear();
        for (const auto& done : pending)
            if (done) done();
    }
};

struct Screens : salon::game::boosters::IBoosterScreens {
    std::vector<std::shared_ptr<salon::rules::VideoBoosterController>> offered;
    int claimedShown = 0;
    // Actions waiting for the booster popup to hide; its size tells a test whether a claim is
    // still pending.
    std::vector<std::function<void()>> whenHidden;
    void NotifyNewBooster(std::shared_ptr<salon::rules::VideoBoosterController> booster) override {
        offered.push_back(std::move(booster));
    }
    void OnBoosterClaimed() override { ++claimedShown; }
    void RunWhenBoosterPopupHidden(std::function<void()> action) override {
        whenHidden.push_back(std::move(action));
    }
    void HidePopup() {
        // Taken out first for the same reason as in FinishHiding: an action that queues a retry
        // stays in whenHidden for the next hide.
        const auto pending = std::move(whenHidden);
        whenHidden.clear();
        for (const auto& action : pending) action();
    }
};

struct Effects : salon::game::root::IResourcesEffectsService {
    int gemsRefreshed = 0;
    int moneyExplosions = 0;
    void Initialize() override {}
    void Dispose() override {}
    void AddMoneyAnimated(double, platform::Vector3, const std::string&, salon::rules::eCurrencyConcept,
                          Callback) override {}
    void AddMoneyAnimated(double, platform::Vector2, const std::string&, salon::rules::eCurrencyConcept,
                          Callback) override {}
    // Both overloads raise the same counter, so a test need not know which kind of position was
    // passed.
    void RefreshGemsAnimated(platform::Vector3) override { ++gemsRefreshed; }
    void RefreshGemsAnimated(platform::Vector2) override { ++gemsRefreshed; }
    void ShowMoneyExplosion() override { ++moneyExplosions; }
    void ShowGemsExplosion() override {}
};

// Each design event as "name|category,category".
struct Analytics : core::analytics_events::IAnalyticsProvider {
    std::vector<std::string> events;
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const core::analytics_events::IEvent& event) override {
        const auto* design = dynamic_cast<const core::analytics_events::DesignEvent*>(&event);
        // Other kinds of event are refused with false and leave no trace.
        if (!design) return false;
        // A missing name becomes "?" and missing categories leave nothing after the bar, so an
        // event without either reads "?|".
        std::string line = design->Name.value_or("?") + "|";
        const auto categories = design->Categories.value_or(std::vector<std::string>{});
        for (std::size_t i = 0; i < categories.size(); ++i) line += (i ? "," : "") + categories[i];
        events.push_back(line);
        return true;
    }
};

}  // namespace boostertest

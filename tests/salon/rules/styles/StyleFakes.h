/*
 * Supplies the fakes and the wiring shared by the style tests. StylesRig builds a StylesSystem
 * over a record table and hands the same wallet, statistics, gameplay listener and new-style
 * service to the controllers it makes, so a change to a fake is seen by them all. Tests add
 * records, then either initialize the system or ask the rig for one controller outside it.
 * NewStyles reads the system back through a plain pointer that the rig sets once both exist.
 */
#pragma once

// Style records, currencies and listeners for the styles tests.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "modules/statistics/StatisticsSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/styles/StyleControllerFactory.h"
#include "salon/rules/styles/StylesSystem.h"

namespace styletest {

using namespace salon::rules;

// Adding and spending change the balances without any check, so SpendMoney can take money below
// zero. The affordability checks are inclusive: a price equal to the balance can be paid. Gems
// stay at 0 and cannot be spent.
struct Wallet : ICurrencyService {
    double money = 0;
    int reputation = 0;
    double MoneyAmount() const override { return money; }
    int GemsAmount() const override { return 0; }
    int ReputationAmount() const override { return reputation; }
    bool MaxReputationReached() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    void AddMoney(double amount, const std::string&, eCurrencyConcept) override { money += amount; }
    void SpendMoney(double amount, const std::string&, eCurrencyConcept) override { money -= amount; }
    bool CanAffordMoneyPrice(double price) const override { return price <= money; }
    void SpendGems(int) override {}
    bool CanAffordGemsPrice(int) const override { return false; }
    void AddReputation(int amount, const std::string&, eCurrencyConcept) override { reputation += amount; }
    bool CanAffordReputationPrice(int price) const override { return price <= reputation; }
    void Save() override {}
    void Load() override {}
};

// Hears the style level-ups only.
struct Gameplay : IGameplayEventsListener {
    // Levels in the order they were reported. Repeats are kept, which lets a test see a level-up
    // call that changed nothing.
    std::vector<int> levelUps;
    void OnStyleLevelUp(int level) override { levelUps.push_back(level); }
    void OnGameplayPaused() override {}
    void OnGameplayResumed() override {}
    void OnMenuOpen(core::ui::Menu&) override {}
    void OnMenuClosed(core::ui::Menu&) override {}
    void OnStoryStarted(StoryController&) override {}
    void OnStoryFinished(StoryController&) override {}
    void OnStoryUnlocked(StoryController&) override {}
    void OnStaminaActivated() override {}
    void OnSpotSelected() override {}
    void OnStoryWidgetSlideIn() override {}
    void OnStoryWidgetSlideOut() override {}
    void OnZoneLevelUp(VeskoZoneController&) override {}
    void OnUpgradedLevelUp(UpgradeController&) override {}
    void OnStyleSelected() override {}
    void OnStyleBeardsSwitch() override {}
    void OnClientAttended() override {}
    void OnClientHairCutted() override {}
    void OnShopSectionFocused(const std::string&) override {}
    void OnStaffSelected() override {}
    void OnAddInvestmentClicked() override {}
    void OnLaunchMarketingCampaignClicked() override {}
};

// The game layer's contract: new and unchecked when level 0 can be unlocked and no checked mark is set.
struct NewStyles : Secondary::INewStylesAvailableService {
    // Marks are kept by style id alone, without the type.
    std::set<std::string> checked;
    // Does not own the system. It is null until StylesRig sets it, and until then the query by
    // type answers false.
    const IStylesSystem* system = nullptr;
    bool IsNewStyleAvailableAndUnchecked(eStyleType type) const override {
        // A type without styles has no entry in the map, and at() would throw for it, so contains
        // has to be asked first.
        if (!system || !system->Styles().contains(type)) return false;
        for (const auto& style : system->Styles().at(type))
            if (IsNewStyleAvailableAndUnchecked(*style)) return true;
        return false;
    }
    bool IsNewStyleAvailableAndUnchecked(const StyleController& style) const override {
        // The style's current level is not looked at here, so the checked mark is what keeps a
        // style unlocked from the start from counting as new.
        return style.CanLevelBeUnlocked(0) && !IsStyleChecked(style);
    }
    void SetStyleAsChecked(const StyleController& style, bool isChecked) override {
        if (isChecked)
            checked.insert(style.ID());
        else
            checked.erase(style.ID());
    }
    bool IsStyleChecked(const StyleController& style) const override { return checked.contains(style.ID()); }
};

// Counts calls only; the event does not say which style is new.
struct Announcements : Secondary::IStylesEventsListener {
    int count = 0;
    void OnNewStyleAvailable() override { ++count; }
};

// The returned pointer is to the same record the table holds and is not const, so a test can go on
// changing a record after adding it.
struct StyleRecords : Secondary::IStylesStaticModelsService {
    StyleMap byId;
    const StyleMap& Styles() const override { return byId; }
    // Three levels: reputation 0/10/20, prices 100/200/300, bonuses 0/0.25/0.5 on money, reputation, speed.
    std::shared_ptr<StyleStaticModel> Add(const std::string& id, const std::string& type,
                                          bool unlocked = false) {
        auto record = std::make_shared<StyleStaticModel>();
        record->id = id;
        record->type = type;
        record->categoryType = "Advanced";
        record->isUnlocked = unlocked;
        record->maxLevel = 3;
        // One entry for each of the three levels; an empty name means that the level has no
        // statistic to meet.
        record->unlockingConditions = {"", "", ""};
        record->unlockingConditionsValues = {0, 0, 0};
        record->neededReputation = {0, 10, 20};
        record->formationCost = {100, 200, 300};
        record->baseMoney = 40;
        record->baseReputation = 8;
        record->baseTime = 20;
        // Bonuses are fractions of the base values: at level 1 the 0.25 turns 40 money into 50.
        // Each of the three fields gets its own copy of the list, so changing one leaves the
        // others alone.
        record->moneyBonus = record->reputationBonus = record->speedBonus = {0, 0.25f, 0.5f};
        // Adding an id a second time replaces its record.
        byId[id] = record;
        return record;
    }
};

// The initializer of system reads most of the members above it, so they have to stay declared
// before it.
struct StylesRig {
    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<modules::statistics::StatisticsSystem> statistics =
        std::make_shared<modules::statistics::StatisticsSystem>();
    std::shared_ptr<Gameplay> gameplay = std::make_shared<Gameplay>();
    std::shared_ptr<NewStyles> newStyles = std::make_shared<NewStyles>();
    std::shared_ptr<Announcements> announcements = std::make_shared<Announcements>();
    // Filled by the constructor's initializer list. As it is declared before system, it is already
    // set when the system is built from it.
    std::shared_ptr<StyleRecords> records;
    std::shared_ptr<StylesSystem> system = std::make_shared<StylesSystem>(
        records, newStyles, announcements,
        std::make_shared<StyleControllerFactory>(wallet, statistics, gameplay, newStyles));

    // Passing the table of another rig gives a second system over the same game data, but with its
    // own wallet, statistics and checked marks. The save and load test uses this.
    explicit StylesRig(std::shared_ptr<StyleRecords> table = std::make_shared<StyleRecords>())
        : records(std::move(table)) {
        // Only possible here, in the body, once system has been built. Without it no style would
        // be found new when asked by type.
        newStyles->system = system.get();
    }

    // A controller over one record, outside any system.
    std::shared_ptr<StyleController> Controller(std::shared_ptr<StyleStaticModel> record) {
        auto controller = std::make_shared<StyleController>(wallet, statistics, gameplay, newStyles,
                                                            std::make_shared<StyleModel>(std::move(record)));
        controller->Initialize();
        return controller;
    }
};

}  // namespace styletest

/*
 * Supplies the clients tests with two in-memory fakes. The bonus fake answers from tables a test
 * fills beforehand and notes which chair each tavern money question was about. The style fake
 * builds style controllers through a styles rig and searches them in the order they were added, so
 * a pick among them is repeatable.
 */
#pragma once

// Styles, bonuses and a server clock for the clients tests.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "salon/rules/economy/EconomyFakes.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleFakes.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace clienttest {

using namespace salon::rules;

// Every bonus 0 unless set.
struct Bonuses : IBonusService {
    std::map<eUpgradeSubSystemType, float> generation;
    std::map<eUpgradeSubSystemType, float> tavernTick;
    std::map<eWorkAreaType, float> waitingArea;
    float tavernTime = 0;
    float tavernMoney = 0;
    // Kept in call order, with null for a client that holds no chair. The pointers are there to be
    // compared and do not keep a zone alive.
    std::vector<const UpgradeableZoneController*> tavernMoneyChairs;

    // A key nobody set yields 0, the neutral value for a bonus: a tavern tick worth 5 stays 5 x (1
    // + 0) = 5.
    static float At(const auto& table, auto key) {
        const auto it = table.find(key);
        return it == table.end() ? 0.0f : it->second;
    }
    float GetStyleBonus(const StyleController&, const UpgradeableZoneController*, const EmployeeController*,
                        eUpgradeResourceType) const override {
        return 0;
    }
    float GetWaitingAreaTimeBonus(eWorkAreaType workArea) const override { return At(waitingArea, workArea); }
    float GetSellingStandBonus(eUpgradeSubSystemType, eUpgradeResourceType) const override { return 0; }
    float GetShampooBonus(const UpgradeableZoneController*, const EmployeeController*, eUpgradeSubSystemType,
                          eUpgradeResourceType) const override {
        return 0;
    }
    float GetClientGenerationBonus(eUpgradeSubSystemType subSystem) const override {
        return At(generation, subSystem);
    }
    float GetBoostingBonus(eUpgradeResourceType) const override { return 0; }
    float GetMinigameBonus() const override { return 0; }
    float GetMarketingBonus(eUpgradeResourceType) const override { return 0; }
    float GetTavernTickBonus(eUpgradeSubSystemType subSystem) const override {
        return At(tavernTick, subSystem);
    }
    float GetTavernTimeBonus(const ClientController*) const override { return tavernTime; }
    float GetTavernMoneyBonus(const UpgradeableZoneController* chair,
                              const ClientController*) const override {
        // The interface makes this query const, so the cast is what lets the fake record it.
        // Writing through it is defined as long as the object itself was not created const.
        const_cast<Bonuses*>(this)->tavernMoneyChairs.push_back(chair);
        return tavernMoney;
    }
};

// Styles kept in lists, in the order they were added.
struct StylesTable : IStylesSystem {
    StyleMap styles;
    styletest::StylesRig rig;
    int counter = 0;

    // An available style (level 0 can be unlocked for free) of that type and category.
    std::shared_ptr<StyleController> Add(eStyleType type, const std::string& category, bool unlocked = false,
                                         int unlockReputation = 0) {
        auto record = std::make_shared<StyleStaticModel>();
        // One counter serves both types: a hair style followed by a beard gives HAIR_1 and
        // BEARD_2.
        record->id = std::string(type == eStyleType::Hair ? "HAIR_" : "BEARD_") + std::to_string(++counter);
        record->type = type == eStyleType::Hair ? "Hair" : "Beard";
        record->categoryType = category;
        // The per-level lists below hold three entries to go with this maximum, so change them
        // together. unlockReputation fills the first entry only; the next two levels need 10 and
        // 20.
        record->maxLevel = 3;
        record->unlockingConditions = {"", "", ""};
        record->unlockingConditionsValues = {0, 0, 0};
        record->neededReputation = {unlockReputation, 10, 20};
        record->formationCost = {100, 200, 300};
        record->baseMoney = 40;
        record->baseReputation = 8;
        record->baseTime = 20;
        record->moneyBonus = record->reputationBonus = record->speedBonus = {0, 0, 0};
        auto style = rig.Controller(record);
        if (unlocked) style->Model()->SetLevel(0);
        styles[type].push_back(style);
        return style;
    }

    const StyleMap& Styles() const override { return styles; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<StyleController> Find(eStyleType type, const std::string& id) const override {
        // Reuses the filter overload with a filter that accepts everything. The loop keeps the
        // returned temporary list alive, and the match is handed out as its own shared_ptr, so it
        // outlives that list.
        for (const auto& style : Find(type, [](const StyleController&) { return true; }))
            if (style->ID() == id) return style;
        return nullptr;
    }
    StyleList Find(eStyleType type, const Filter& filter) const override {
        StyleList found;
        // Uses find because operator[] is not available on a const map; a type with no styles
        // gives an empty list.
        if (const auto it = styles.find(type); it != styles.end())
            for (const auto& style : it->second)
                if (filter(*style)) found.push_back(style);
        return found;
    }
    void TrySendNewStyleAvailableEvent() override {}
    void SetStyleChecked(const StyleController&, bool) override {}
    bool IsStyleChecked(const StyleController&) const override { return false; }
};

}  // namespace clienttest

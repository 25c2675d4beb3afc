/*
 * Supplies in-memory services for widget tests: a story list and an energy state that a test fills
 * by hand and a widget reads through the production interfaces. Each story built here holds the
 * shared employee stub, so resources set on that stub later still reach stories added earlier.
 * Apart from the activation counter, the interface calls change no state.
 */
#pragma once

// The HUD widgets on objects of a headless engine (see HudRig.h), with the stand-ins of the services they
// read: stories and employees, the energy boost.

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"
#include "salon/ui/hud/HudRig.h"

namespace hudwidgetstest {

// Side stories of employees; every one is playable (it needs nothing) unless marked played.
struct EmployeeStories : salon::rules::IStorySystem {
    StoryList list;
    std::shared_ptr<employeestest::EmployeesStub> employees;

    explicit EmployeeStories(std::shared_ptr<employeestest::EmployeesStub> staff)
        : employees(std::move(staff)) {}

    // Returns the same controller that the list holds, so a test can still alter it, as with
    // Add(...)->Model()->played = true. Ids are not checked: adding one twice gives two stories.
    std::shared_ptr<salon::rules::StoryController> Add(const std::string& id, const std::string& employee,
                                                       int needed = 0) {
        auto record = std::make_shared<salon::rules::StoryStaticModel>();
        record->id = id;
        record->type = "Side";
        record->employee = employee;
        record->resourceNeeded = needed;
        list.push_back(std::make_shared<salon::rules::StoryController>(
            std::make_shared<salon::rules::StoryModel>(record), nullptr, employees, nullptr));
        return list.back();
    }
    StoryList Stories() const override { return list; }
    int LoveInterest() const override { return 0; }
    void Initialize() override {}
    void Dispose() override {}
    void RefreshUnlockedStories() override {}
    // Does not search the list: every id is reported as not found, even one just added. FindFirst
    // with a predicate does look.
    std::shared_ptr<salon::rules::StoryController> Find(const std::string&) const override { return nullptr; }
    // Insertion order decides between several matches; null means that none matched.
    std::shared_ptr<salon::rules::StoryController> FindFirst(const Predicate& predicate) const override {
        for (const auto& story : list)
            if (predicate(*story)) return story;
        return nullptr;
    }
    StoryList FindAll(const Predicate& predicate) const override {
        StoryList found;
        for (const auto& story : list)
            if (predicate(*story)) found.push_back(story);
        return found;
    }
    // Empty even for an employee who has stories, so code that groups by employee has to go
    // through Stories or FindAll.
    StoryList GetStoriesForEmployee(const std::string&) const override { return {}; }
    void SetLoveInterest(int) override {}
};

// The energy and the energy bonus as the test sets them.
struct EnergyBoost : salon::rules::IBoostingSystem {
    float energy = 5;
    float maxEnergy = 10;
    bool canBeActivated = true;
    bool active = false;
    bool bonus = false;
    int bonusRemaining = 0;
    // Counts calls to Activate, which leaves active as it was; a test that needs the active state
    // sets that field itself.
    int activations = 0;

    float CurrentEnergy() const override { return energy; }
    float MaxEnergy() const override { return maxEnergy; }
    bool CanBeActivated() const override { return canBeActivated; }
    bool IsActive() const override { return active; }
    int BonusTotalDuration() const override { return 0; }
    bool BonusActivated() const override { return bonus; }
    int BonusActivationTimestamp() const override { return 0; }
    int BonusRemainingTime() const override { return bonusRemaining; }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void Activate() override { ++activations; }
    void ActivateBonus(int, int) override {}
    void ResetValues() override {}
};

// Fills in the id and leaves the other fields at their defaults.
inline std::shared_ptr<const salon::rules::VeskoPeopleStaticModel> Employee(const std::string& id) {
    auto record = std::make_shared<salon::rules::VeskoPeopleStaticModel>();
    record->id = id;
    return record;
}

}  // namespace hudwidgetstest

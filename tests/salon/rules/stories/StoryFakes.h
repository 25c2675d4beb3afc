#pragma once

// Story records, employees and listeners for the stories and currency tests.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/employees/EmployeesStub.h"
#include "salon/rules/stories/StorySystem.h"

namespace storytest {

using namespace salon::rules;

struct StoryRecords : Secondary::IStoryStaticModelsService {
    std::vector<std::shared_ptr<const StoryStaticModel>> records;
    std::vector<std::shared_ptr<const StoryStaticModel>> GetStaticModels() const override { return records; }
    std::shared_ptr<const StoryStaticModel> FindStoryStaticModel(const std::string& id) const override {
        for (const auto& record : records) {
            // Skips null entries, which a test may push into records directly. The first match
            // wins if an id occurs twice.
            if (record && record->id == id) return record;
        }
        return nullptr;
    }
    // A level of 0 and no employee are the defaults, so a test names just the conditions it is
    // about.
    void Add(std::string id, std::string type, int resourceNeeded, int levelNeeded = 0,
             std::string employee = "") {
        auto record = std::make_shared<StoryStaticModel>();
        record->id = std::move(id);
        record->type = std::move(type);
        record->resourceNeeded = resourceNeeded;
        record->levelNeeded = levelNeeded;
        record->employee = std::move(employee);
        records.push_back(record);
    }
};

using Employees = employeestest::EmployeesStub;

struct StoryEvents : Secondary::IStoryEventsListener {
    // All three kinds of report share one list, so a test can check their order across stories as
    // well as their content.
    std::vector<std::string> heard;
    void OnStoryUnlocked(StoryController& story) override {
        heard.push_back("unlocked " + story.Model()->id());
    }
    void OnStoryStartPlay(StoryController& story) override {
        heard.push_back("start " + story.Model()->id());
    }
    void OnStoryFinishPlay(StoryController& story) override {
        heard.push_back("finish " + story.Model()->id());
    }
};

}  // namespace storytest

#pragma once

// Story records, employees and listeners for the stories and currency tests.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/stories/StorySystem.h"

namespace storytest {

using namespace salon::rules;

struct StoryRecords : Secondary::IStoryStaticModelsService {
    std::vector<std::shared_ptr<const StoryStaticModel>> records;
    std::vector<std::shared_ptr<const StoryStaticModel>> GetStaticModels() const override { return records; }
    std::shared_ptr<const StoryStaticModel> FindStoryStaticModel(const std::string& id) const override {
        for (const auto& record : records) {
            if (record && record->id == id) return record;
        }
        return nullptr;
    }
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

struct Employees : IEmployeesSystem {
    std::map<std::string, int> attended, levels;
    int GetEmployeeClientsAttended(const std::string& id) const override {
        return attended.contains(id) ? attended.at(id) : 0;
    }
    int GetEmployeeLevel(const std::string& id) const override {
        return levels.contains(id) ? levels.at(id) : 0;
    }
    std::vector<int> WorkingEmployeesOfArea(eWorkAreaType) const override { return {}; }
    std::uint32_t Priority(int) const override { return 0; }
    bool HasCurrentClient(int) const override { return false; }
    bool ExitingShop(int) const override { return false; }
    std::string State(int) const override { return {}; }
};

struct StoryEvents : Secondary::IStoryEventsListener {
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

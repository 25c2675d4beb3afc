/*
 * Declares the system that holds story controllers by id, and the service that saves and loads
 * them through the IStorySystem interface. The system has no stories until Initialize has run.
 */
#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/Secondary/IStoryStaticModelsService.h"

namespace salon::rules {

// One controller per story record, in the game data's order; the first record of an id wins.
class StorySystem : public IStorySystem {
  public:
    StorySystem(std::shared_ptr<StoryControllerFactory> factory,
                std::shared_ptr<Secondary::IStoryStaticModelsService> staticModels);

    // The list is a new one on each call, so a caller may keep it or change it without touching
    // the system.
    [[nodiscard]] StoryList Stories() const override { return FindAll(nullptr); }
    [[nodiscard]] int LoveInterest() const override { return loveInterest_; }
    void Initialize() override;
    // Only the stories go; the love interest keeps its number until Initialize resets it or a new
    // one is set.
    void Dispose() override { stories_.clear(); }
    void RefreshUnlockedStories() override;
    [[nodiscard]] std::shared_ptr<StoryController> Find(const std::string& id) const override;
    [[nodiscard]] std::shared_ptr<StoryController> FindFirst(const Predicate& predicate) const override;
    [[nodiscard]] StoryList FindAll(const Predicate& predicate) const override;
    [[nodiscard]] StoryList GetStoriesForEmployee(const std::string& id) const override;
    void SetLoveInterest(int id) override { loveInterest_ = id; }

  private:
    // ordered_map keeps insertion order, which makes FindFirst and the lists follow the records. A
    // std::map would sort by id and could change which story comes first.
    nlohmann::ordered_map<std::string, std::shared_ptr<StoryController>> stories_;
    // The number of an eLoveInterest member, 0 for NONE, kept as an int as it goes into the save
    // record.
    int loveInterest_ = 0;
    std::shared_ptr<StoryControllerFactory> factory_;
    std::shared_ptr<Secondary::IStoryStaticModelsService> staticModels_;
};

// Keeps no state besides the system. With a null system, saving gives a default record and loading
// does nothing.
class StoryPersistenceService : public IStoryPersistenceService {
  public:
    explicit StoryPersistenceService(std::shared_ptr<IStorySystem> system) : system_(std::move(system)) {}

    [[nodiscard]] StoriesSaveModel GeneratePersistentData() const override;
    void LoadPersistentData(const StoriesSaveModel& record) override;

  private:
    std::shared_ptr<IStorySystem> system_;
};

}  // namespace salon::rules

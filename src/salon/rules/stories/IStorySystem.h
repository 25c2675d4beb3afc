#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/stories/StoriesSaveModel.h"
#include "salon/rules/stories/StoryController.h"

namespace salon::rules {

class IStorySystem {
  public:
    using Predicate = std::function<bool(const StoryController&)>;
    using StoryList = std::vector<std::shared_ptr<StoryController>>;

    virtual ~IStorySystem() = default;
    // Every story, in the game data's order.
    [[nodiscard]] virtual StoryList Stories() const = 0;
    // An eLoveInterest value; 0 for none.
    [[nodiscard]] virtual int LoveInterest() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Each unplayed story that can be played tells the listener, in order.
    virtual void RefreshUnlockedStories() = 0;
    [[nodiscard]] virtual std::shared_ptr<StoryController> Find(const std::string& id) const = 0;
    [[nodiscard]] virtual std::shared_ptr<StoryController> FindFirst(const Predicate& predicate) const = 0;
    [[nodiscard]] virtual StoryList FindAll(const Predicate& predicate) const = 0;
    [[nodiscard]] virtual StoryList GetStoriesForEmployee(const std::string& id) const = 0;
    virtual void SetLoveInterest(int id) = 0;
};

class IStoryPersistenceService {
  public:
    virtual ~IStoryPersistenceService() = default;
    [[nodiscard]] virtual StoriesSaveModel GeneratePersistentData() const = 0;
    // Saved ids without a story are ignored; stories without an entry keep their state.
    virtual void LoadPersistentData(const StoriesSaveModel& record) = 0;
};

}  // namespace salon::rules

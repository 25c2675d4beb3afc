#pragma once

#include <functional>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/quests/QuestController.h"
#include "modules/quests/QuestSystem.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace data::save {
class ISaveService;
}
namespace salon::rules {
class IStorySystem;
}

namespace salon::game {

class IQuestScreens;

// The salon's quests: at most three unclaimed quests of the groups the played main chapters have opened,
// in group order. A group id's third part names the main chapter it waits for.
class VeskoQuestSystem : public modules::quests::QuestSystem {
  public:
    static constexpr int MAX_QUESTS_ACTIVE = 3;
    using ActiveMap = nlohmann::ordered_map<std::string, std::shared_ptr<modules::quests::QuestController>>;

    void Inject(platform::DiContainer& container);

    void Initialize();
    void InitializeQuests(const std::optional<std::vector<std::string>>& questGroups = std::nullopt);
    void RefreshActiveQuestGroup();
    void ClaimQuest(const std::string& questId, std::function<void(bool)> onCompleted);
    void RefreshAllQuestsAndMenu();
    void RefreshNotifications();
    [[nodiscard]] bool IsQuestActive(const std::string& questId) const {
        return activeQuests_.count(questId) > 0;
    }
    [[nodiscard]] bool HasThisQuestBeenNotified(const std::string& questId) const;
    void AddNotifiedQuest(const std::string& questId);
    [[nodiscard]] const ActiveMap& ActiveQuests() const { return activeQuests_; }
    void Dispose();

    [[nodiscard]] bool NeedUnlockStories() const { return needUnlockStories_; }
    void SetNeedUnlockStories(bool value) { needUnlockStories_ = value; }

    // The integer third part of an underscore-separated id ("MAIN_CHAPTER_5" gives 5); 0 otherwise.
    [[nodiscard]] static int StoryNumber(std::string_view id);

    // Found at each call: the screens and the stories are bound by installers that run after this one.
    [[nodiscard]] std::shared_ptr<IQuestScreens> Screens() const;

  private:
    [[nodiscard]] std::shared_ptr<rules::IStorySystem> Stories() const;
    void SendClaimAnalytics(const modules::quests::QuestController& quest) const;

    std::shared_ptr<modules::quests::Secondary::IQuestDataService> questDataService_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider_;
    std::shared_ptr<data::save::ISaveService> saveService_;
    ActiveMap activeQuests_;
    std::optional<std::vector<std::string>> notifiedQuests_;
    bool needUnlockStories_ = false;
};

}  // namespace salon::game

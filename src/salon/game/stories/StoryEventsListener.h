#pragma once

#include <functional>
#include <memory>

#include "platform/objects/Ref.h"
#include "salon/rules/stories/Secondary/IStoryEventsListener.h"

namespace data::save {
class ISaveService;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class ICutSceneSystem;
class IGameplayEventsListener;
class IPropPeopleSystem;
namespace Secondary {
class IStoryStaticModelsService;
}
}  // namespace salon::rules
namespace salon::game::root {
class GameSystem;
}
namespace salon::game::statistics {
class VeskoStatisticsService;
}
namespace salon::game::cutscenes {
class ICutSceneScreens;
}

namespace salon::game {

class VeskoStoryAnalyticsService;

// What the game does when a story is unlocked, started and finished: notices, statistics, the cut-scene,
// saving, analytics and the tutorial gate.
class StoryEventsListener final : public rules::Secondary::IStoryEventsListener {
  public:
    static constexpr const char* ICON_REPUTATION_MAX = "icon_reputation_max";
    static constexpr const char* ICON_NEW_STORY = "icon_dialogue";

    // Every port may be missing: its step is skipped. Those bound after this listener come as look-ups.
    struct Ports {
        std::shared_ptr<statistics::VeskoStatisticsService> statistics;
        std::shared_ptr<data::save::ISaveService> saveService;
        platform::Ref<root::GameSystem> gameSystem;
        std::shared_ptr<rules::Secondary::IStoryStaticModelsService> staticModels;
        std::shared_ptr<VeskoStoryAnalyticsService> analytics;
        std::shared_ptr<platform::Localization> localization;
        std::function<std::shared_ptr<rules::ICutSceneSystem>()> cutScenes;
        std::function<std::shared_ptr<rules::IGameplayEventsListener>()> gameplayEvents;
        std::function<std::shared_ptr<rules::IPropPeopleSystem>()> propPeople;
        std::function<cutscenes::ICutSceneScreens*()> screens;
        // The tutorial gate: any due tutorial, and the side-story one alone.
        std::function<bool()> tryStartAnyTutorial;
        std::function<bool()> tryStartSideStoryTutorial;
    };

    explicit StoryEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnStoryUnlocked(rules::StoryController& story) override;
    void OnStoryStartPlay(rules::StoryController& story) override;
    void OnStoryFinishPlay(rules::StoryController& story) override;

  private:
    [[nodiscard]] cutscenes::ICutSceneScreens* Screens() const {
        return ports_.screens ? ports_.screens() : nullptr;
    }
    // The main chapter with the highest reputation need.
    [[nodiscard]] bool IsLastMainChapter(const rules::StoryController& story) const;

    Ports ports_;
};

}  // namespace salon::game

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/ContextCommands.h"
#include "salon/rules/stories/eLoveInterest.h"

namespace platform {
class Localization;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class IStorySystem;
}

namespace devtools::cheats {

// Finishes stories and chooses the love interest, when a developer runs its commands. Finishing a story
// marks it played and tells the story listener, as the end of its cut-scene does.
class StoryHacks : public platform::Cloneable<StoryHacks>, public platform::IContextCommands {
  public:
    static constexpr const char* STORY_TO_COMPLETE = "MAIN_CHAPTER_5";
    static constexpr const char* MAIN_CHARACTER = "MAINCHARACTER_ZEDQUARLOW";

    salon::rules::eLoveInterest overrideLoveInterest = salon::rules::eLoveInterest::NONE;

    void Inject(platform::DiContainer& container) override;
    // "Complete story", "Complete <name> story" for the main character and each story employee,
    // "Complete All Main Story", "Set Love Interest".
    [[nodiscard]] std::vector<platform::ContextCommand> ContextCommands() override;

    // Finishes "MAIN_CHAPTER_5".
    void CompleteStory();
    // Finishes the character's first unplayed story by story id; nothing when all are played.
    void CompleteStory(const std::string& employeeID);
    // Finishes every unplayed story of the main character, in the story table's order.
    void CompleteAllMainStory();
    void SetLoveInterest();

    // The main character, then the employees that have stories, in the people table's order.
    [[nodiscard]] std::vector<std::string> StoryCharacters() const;

    static constexpr std::string_view kTypeName = "StoryHacks";
    template <class V>
    void Describe(V& v) {
        v("overrideLoveInterest", overrideLoveInterest);
    }

  private:
    [[nodiscard]] bool HasStories() const;
    [[nodiscard]] std::string GivenName(const std::string& characterId) const;

    std::shared_ptr<salon::rules::IStorySystem> storySystem_;
    std::shared_ptr<const salon::game::VeskoGameStaticModel> gameData_;
    std::shared_ptr<const platform::Localization> localization_;
};

}  // namespace devtools::cheats

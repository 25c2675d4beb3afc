/*
 * Finds the stories that belong to a character and finishes them through the story system on a
 * developer's command. The command list is built from the game data, while the commands look the
 * stories up when run and so act on their state at that moment. A story without an owner counts as
 * the main character's when its type is Main.
 */
#include "devtools/cheats/StoryHacks.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryController.h"

namespace devtools::cheats {

namespace {
// The localisation sheet of the characters' names.
constexpr const char* kStoryNamesSheet = "CHARACTERS";
constexpr const char* kStoryHacksTag = "#STORY HACK# ";
}  // namespace

void StoryHacks::Inject(platform::DiContainer& container) {
    storySystem_ = container.TryResolve<salon::rules::IStorySystem>();
    gameData_ = container.TryResolve<salon::game::VeskoGameStaticModel>();
    localization_ = container.TryResolve<platform::Localization>();
}

// Every command calls this before it touches storySystem_, which is null when Inject found none.
bool StoryHacks::HasStories() const {
    if (storySystem_) return true;
    platform::Log::Error(std::string(kStoryHacksTag) + "No story system in this scene: nothing to act on");
    return false;
}

// Without game data the list still holds the main character, so that command is offered all the
// same.
std::vector<std::string> StoryHacks::StoryCharacters() const {
    std::vector<std::string> characters{MAIN_CHARACTER};
    if (!gameData_) return characters;
    for (const auto& [id, person] : gameData_->people) {
        if (!person || person->type != "Employee") continue;
        // A plain reference for the lambda to capture: not every C++20 compiler accepts a
        // structured binding there.
        const std::string& employee = id;
        const bool hasStory = std::ranges::any_of(gameData_->stories, [&](const auto& entry) {
            return entry.second && entry.second->employee == employee;
        });
        if (hasStory) characters.push_back(id);
    }
    return characters;
}

// Falls back to the id when the person, the localisation or the name's entry is missing.
std::string StoryHacks::GivenName(const std::string& characterId) const {
    const auto person = gameData_ ? gameData_->GetPeople(characterId) : nullptr;
    if (!person || !localization_) return characterId;
    const auto key = person->NameKey();
    return localization_->Has(key, kStoryNamesSheet) ? localization_->Get(key, kStoryNamesSheet)
                                                     : characterId;
}

std::vector<platform::ContextCommand> StoryHacks::ContextCommands() {
    std::vector<platform::ContextCommand> commands;
    commands.push_back({"Complete story", [this] { CompleteStory(); }});
    for (const auto& character : StoryCharacters()) {
        // The id is captured by value because the list it comes from is gone by the time the
        // command runs.
        commands.push_back(
            {"Complete " + GivenName(character) + " story", [this, character] { CompleteStory(character); }});
    }
    commands.push_back({"Complete All Main Story", [this] { CompleteAllMainStory(); }});
    commands.push_back({"Set Love Interest", [this] { SetLoveInterest(); }});
    return commands;
}

void StoryHacks::CompleteStory() {
    if (!HasStories()) return;
    const auto story = storySystem_->Find(STORY_TO_COMPLETE);
    if (!story) {
        platform::Log::Error(std::string(kStoryHacksTag) + "No story " + STORY_TO_COMPLETE + " to complete");
        return;
    }
    story->Finish();
}

void StoryHacks::CompleteStory(const std::string& employeeID) {
    if (!HasStories()) return;
    // The character's side stories carry its id; the main character's chapters carry its id or none.
    auto stories = storySystem_->FindAll([&](const salon::rules::StoryController& story) {
        const auto& owner = story.StaticModel().employee;
        return owner == employeeID || (employeeID == MAIN_CHARACTER && owner.empty() &&
                                       story.StaticModel().Type() == salon::rules::StoryType::Main);
    });
    // Sorting by id fixes which story comes next. With S1 played and S2 and S3 not, one run
    // finishes S2 and the following one S3.
    std::ranges::sort(stories, {}, [](const auto& story) { return story->StaticModel().id; });
    const auto next = std::ranges::find_if(stories, [](const auto& story) { return !story->IsPlayed(); });
    if (next != stories.end()) (*next)->Finish();
}

void StoryHacks::CompleteAllMainStory() {
    if (!HasStories()) return;
    for (const auto& story : storySystem_->Stories()) {
        const auto& owner = story->StaticModel().employee;
        const bool mainStory =
            owner == MAIN_CHARACTER ||
            (owner.empty() && story->StaticModel().Type() == salon::rules::StoryType::Main);
        // IsPlayed is read at each story's turn, so a story already played by then is left alone.
        if (mainStory && !story->IsPlayed()) story->Finish();
    }
}

void StoryHacks::SetLoveInterest() {
    if (!HasStories()) return;
    // Passes NONE unless overrideLoveInterest has been set.
    storySystem_->SetLoveInterest(static_cast<int>(overrideLoveInterest));
}

}  // namespace devtools::cheats

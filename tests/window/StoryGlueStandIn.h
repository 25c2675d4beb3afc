#pragma once

// The stories glue the game does not bind yet, stood in for over the game's own data: a story system over its
// stories table with the first chapter played (as in the returning player's save), the records of its
// story-character table and a set of the characters looked at. The story menus are injected again from a
// container that holds them next to the game's services, as the game's container will once it has them.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/rules/stories/StorySystem.h"

namespace screenpixels {

struct StoryCharactersStandIn : salon::rules::Secondary::IStoryCharactersStaticModelsService,
                                salon::rules::Secondary::IStoryNewCharacterDiscoveredService {
    using Record = salon::rules::StoryCharacterStaticModel;
    std::vector<std::shared_ptr<const Record>> records;
    std::set<std::string> checked;

    explicit StoryCharactersStandIn(const salon::game::VeskoGameStaticModel& gameData) {
        for (const auto& [id, record] : gameData.storyCharacters) records.push_back(record);
    }
    std::vector<std::shared_ptr<const Record>> GetStaticModels() const override { return records; }
    std::shared_ptr<const Record> FindStoryCharacterStaticModel(const std::string& id) const override {
        for (const auto& record : records)
            if (record->id == id) return record;
        return nullptr;
    }
    bool IsStoryCharacterUnchecked(const Record& character) const override {
        return !checked.contains(character.id);
    }
    void SetStoryCharacterAsChecked(const Record& character, bool isChecked) override {
        if (isChecked)
            checked.insert(character.id);
        else
            checked.erase(character.id);
    }
};

struct StoriesStandIn : salon::rules::Secondary::IStoryStaticModelsService {
    using Record = salon::rules::StoryStaticModel;
    std::vector<std::shared_ptr<const Record>> records;

    explicit StoriesStandIn(const salon::game::VeskoGameStaticModel& gameData) {
        for (const auto& [id, record] : gameData.stories) records.push_back(record);
    }
    std::vector<std::shared_ptr<const Record>> GetStaticModels() const override { return records; }
    std::shared_ptr<const Record> FindStoryStaticModel(const std::string& id) const override {
        for (const auto& record : records)
            if (record->id == id) return record;
        return nullptr;
    }
};

// The game's services with the stand-ins and the story rules over them.
struct StoryGlue {
    explicit StoryGlue(platform::DiContainer& game)
        : gameData(game.TryResolve<salon::game::VeskoGameStaticModel>()),
          system(std::make_shared<salon::rules::StorySystem>(
              std::make_shared<salon::rules::StoryControllerFactory>(nullptr, nullptr, nullptr),
              std::make_shared<StoriesStandIn>(*gameData))),
          stories(system),
          characters(std::make_shared<StoryCharactersStandIn>(*gameData)),
          service(std::make_shared<salon::rules::StoryCharactersService>(characters, characters, stories)) {
        system->Initialize();
        if (const auto first = system->Find("MAIN_CHAPTER_1")) first->Finish();
        container.Bind<salon::rules::IStorySystem>().FromInstance(stories);
        container.Bind<salon::rules::StoryCharactersService>().FromInstance(service);
        container.Bind<salon::rules::Secondary::IStoryCharactersStaticModelsService>().FromInstance(
            std::shared_ptr<salon::rules::Secondary::IStoryCharactersStaticModelsService>(characters));
        container.Bind<core::assets::IAssetProvider>().FromInstance(
            game.TryResolve<core::assets::IAssetProvider>());
        container.Bind<platform::Localization>().FromInstance(game.TryResolve<platform::Localization>());
    }

    std::shared_ptr<salon::game::VeskoGameStaticModel> gameData;
    std::shared_ptr<salon::rules::StorySystem> system;
    std::shared_ptr<salon::rules::IStorySystem> stories;
    std::shared_ptr<StoryCharactersStandIn> characters;
    std::shared_ptr<salon::rules::StoryCharactersService> service;
    platform::DiContainer container;
};

}  // namespace screenpixels

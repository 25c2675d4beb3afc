#pragma once

// The story-character glue the game does not bind yet, stood in for over the game's own data: the records of
// its story-character table and a set of the characters looked at. The story menus' lists are injected again
// from a container that holds it next to the game's services, as the game's container will once it has it.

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

// The game's services with the stand-in and the story-character rules over it.
struct StoryGlue {
    explicit StoryGlue(platform::DiContainer& game)
        : stories(game.TryResolve<salon::rules::IStorySystem>()),
          characters(std::make_shared<StoryCharactersStandIn>(*game.TryResolve<salon::game::VeskoGameStaticModel>())),
          service(std::make_shared<salon::rules::StoryCharactersService>(characters, characters, stories)) {
        container.Bind<salon::rules::IStorySystem>().FromInstance(stories);
        container.Bind<salon::rules::StoryCharactersService>().FromInstance(service);
        container.Bind<salon::rules::Secondary::IStoryCharactersStaticModelsService>().FromInstance(
            std::shared_ptr<salon::rules::Secondary::IStoryCharactersStaticModelsService>(characters));
        container.Bind<core::assets::IAssetProvider>().FromInstance(
            game.TryResolve<core::assets::IAssetProvider>());
        container.Bind<platform::Localization>().FromInstance(game.TryResolve<platform::Localization>());
    }

    std::shared_ptr<salon::rules::IStorySystem> stories;
    std::shared_ptr<StoryCharactersStandIn> characters;
    std::shared_ptr<salon::rules::StoryCharactersService> service;
    platform::DiContainer container;
};

}  // namespace screenpixels

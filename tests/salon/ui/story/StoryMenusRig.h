/*
 * Sets the real stories system and characters service on top of in-memory fakes, so a test can add
 * characters and sprite names, finish stories and then build a menu's widgets on objects made
 * here. One `Characters` object is both the source of the records and the store of their checked
 * state. The container is bound to the same instances that the rig's fields hold, so a test
 * changes the fakes through the fields and the menu meets them through the container.
 */
#pragma once

// The story characters of a small game over the real stories rules, with the sprites the asset chain knows,
// for the story menu and the love-interest menu on a headless salon interface.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/IAssetProvider.h"
#include "core/ui/ButtonBase.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/rules/stories/StoryFakes.h"
#include "salon/ui/framework/UiRig.h"

namespace storymenustest {

using platform::Ref;
using salon::rules::StoryCharacterStaticModel;

// Fills both service roles from one object: the records keep the order in which they were added,
// and the checked state lives apart from them as a set of ids.
struct Characters : salon::rules::Secondary::IStoryCharactersStaticModelsService,
                    salon::rules::Secondary::IStoryNewCharacterDiscoveredService {
    std::vector<std::shared_ptr<const StoryCharacterStaticModel>> records;
    std::set<std::string> checked;

    std::vector<std::shared_ptr<const StoryCharacterStaticModel>> GetStaticModels() const override {
        return records;
    }
    std::shared_ptr<const StoryCharacterStaticModel> FindStoryCharacterStaticModel(
        const std::string& id) const override {
        // The first match wins, so a second record added under the same id is listed by
        // GetStaticModels but not found here. An unknown id gives null.
        for (const auto& record : records)
            if (record->id == id) return record;
        return nullptr;
    }
    bool IsStoryCharacterUnchecked(const StoryCharacterStaticModel& character) const override {
        // An id missing from the set counts as unchecked, so a character just added starts out
        // unchecked.
        return !checked.contains(character.id);
    }
    void SetStoryCharacterAsChecked(const StoryCharacterStaticModel& character, bool isChecked) override {
        if (isChecked)
            checked.insert(character.id);
        else
            checked.erase(character.id);
    }
    // Nothing is compared with earlier records or with the known stories. Fields other than these
    // three keep the model's defaults.
    void Add(const std::string& id, const std::string& story, bool visible = true) {
        auto record = std::make_shared<StoryCharacterStaticModel>();
        record->id = id;
        record->lockedByStory = story;
        record->isVisible = visible;
        records.push_back(record);
    }
};

// Knows only the sprites named to it.
struct Sprites : core::assets::IAssetProvider {
    std::set<std::string> known;
    bool UnloadResource(const std::string&) override { return false; }
    std::shared_ptr<platform::Object> ProvideResource(const std::string& name, platform::AssetTypeTest, bool,
                                                      core::assets::CleanType) override {
        // A known name yields a new sprite at each call, so compare sprites by name and not by
        // pointer. The type test and the clean type are ignored.
        return known.contains(name) ? std::make_shared<platform::Sprite>(name) : nullptr;
    }
};

struct StoryMenusRig {
    StoryMenusRig() {
        (void)localization->SwitchLanguage(platform::LanguageCode::EN);
        // Both chapters are in the records before Initialize runs, so the system starts with them
        // in its source.
        stories->Add("MAIN_CHAPTER_1", "Main", 0);
        stories->Add("MAIN_CHAPTER_2", "Main", 0);
        storySystem->Initialize();
        container.Bind<salon::rules::StoryCharactersService>().FromInstance(service);
        container.Bind<salon::rules::IStorySystem>().FromInstance(
            std::shared_ptr<salon::rules::IStorySystem>(storySystem));
        container.Bind<salon::rules::Secondary::IStoryCharactersStaticModelsService>().FromInstance(
            std::shared_ptr<salon::rules::Secondary::IStoryCharactersStaticModelsService>(characters));
        container.Bind<core::assets::IAssetProvider>().FromInstance(
            std::shared_ptr<core::assets::IAssetProvider>(sprites));
        container.Bind<platform::Localization>().FromInstance(localization);
    }

    // The story must be one the system can find, such as MAIN_CHAPTER_1, because the result is
    // used without a null check.
    void Play(const std::string& story) { storySystem->Find(story)->Finish(); }

    // The RectTransform goes on before the caller adds anything else, so widgets attached later
    // find it in place.
    Ref<platform::GameObject> Object(const std::string& name, const Ref<platform::GameObject>& parent) {
        auto object = ui.engine.world().CreateGameObject(name, parent);
        object->AddComponent<platform::ui::RectTransform>();
        return object;
    }
    // Returns the new component, not its object; a test that needs the object reaches it through
    // the component.
    template <class T>
    Ref<T> Child(const Ref<platform::GameObject>& parent, const std::string& name) {
        return Object(name, parent)->AddComponent<T>();
    }

    uitest::UiRig ui;
    std::shared_ptr<storytest::StoryRecords> stories = std::make_shared<storytest::StoryRecords>();
    // Members are built in declaration order: this one takes `stories`, and `service` below takes
    // `characters` and this system, so they must stay in this sequence.
    std::shared_ptr<salon::rules::StorySystem> storySystem = std::make_shared<salon::rules::StorySystem>(
        std::make_shared<salon::rules::StoryControllerFactory>(nullptr, nullptr, nullptr), stories);
    std::shared_ptr<Characters> characters = std::make_shared<Characters>();
    std::shared_ptr<salon::rules::StoryCharactersService> service =
        std::make_shared<salon::rules::StoryCharactersService>(characters, characters, storySystem);
    std::shared_ptr<Sprites> sprites = std::make_shared<Sprites>();
    std::shared_ptr<platform::Localization> localization =
        std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    platform::DiContainer container;
};

}  // namespace storymenustest

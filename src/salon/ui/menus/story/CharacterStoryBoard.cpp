/*
 * Fills the character page from one record. SetCharacter asks the characters service for the lock
 * state once, then uses that answer for the sprites, the visibility of both images and the two
 * texts, so they agree with each other. A missing service counts as locked, and empty image or
 * label references are skipped.
 */
#include "salon/ui/menus/story/CharacterStoryBoard.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/rules/stories/StoryCharactersService.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/story/CharacterSprites.h"

namespace salon::ui::menus::story {

void CharacterStoryBoard::Inject(platform::DiContainer& container) {
    InjectServices({.assets = container.TryResolve<core::assets::IAssetProvider>(),
                    .characters = container.TryResolve<rules::StoryCharactersService>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

// Without localisation the key itself is shown, so the label is still filled.
std::string CharacterStoryBoard::Text(const std::string& key) const {
    return services_.localization ? services_.localization->Get(key, kSheet) : key;
}

void CharacterStoryBoard::SetCharacter(const rules::StoryCharacterStaticModel& characterModel) {
    isUnlocked_ = services_.characters && services_.characters->IsUnlocked(characterModel.id);
    auto* assets = services_.assets.get();
    // Only sprite names use the lower-cased id; the lock query above needs the id as the record
    // spells it.
    const std::string id = LowerId(characterModel.id);
    if (isUnlocked_) {
        framework::ShowSprite(assets, characterBaseImage.Get(), id + BASE_SUFFIX);
        // For the id "MENTOR" this tries "mentor_happy" and falls back to "mentor_neutral" when
        // the provider does not know the first.
        ShowSpriteOr(assets, characterFaceImage.Get(), id + FACE_SUFFIX, id + DEFAULT_FACE_SUFFIX);
    } else {
        framework::ShowSprite(assets, characterBaseImage.Get(), unknownCharacterSprite);
        framework::ShowSprite(assets, characterFaceImage.Get(), unknownCharacterSprite);
    }
    for (auto* image : {characterBaseImage.Get(), characterFaceImage.Get()})
        if (image) image->gameObject()->SetActive(isUnlocked_);
    if (const auto label = characterName.Get())
        label->text = Text(isUnlocked_ ? characterModel.NameKey() : UNKNOWN_CHARACTER_NAME);
    if (const auto label = characterInfo.Get())
        label->text = Text(isUnlocked_ ? characterModel.DescKey() : UNKNOWN_CHARACTER_DESC);
}

}  // namespace salon::ui::menus::story

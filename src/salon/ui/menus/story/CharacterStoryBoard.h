/*
 * Declares a page widget that is wired by references, gets its services through injection and
 * changes only when SetCharacter is called. It keeps no record, just the lock state of the last
 * one shown, so an unlock that happens later appears only after another SetCharacter call.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace core::assets {
class IAssetProvider;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class StoryCharactersService;
struct StoryCharacterStaticModel;
}  // namespace salon::rules

namespace salon::ui::menus::story {

// The story menu's page of one character: its portrait, name and description once unlocked, an unknown
// figure with the unknown texts while locked.
class CharacterStoryBoard : public platform::Cloneable<CharacterStoryBoard, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "CharacterStoryBoard";
    static constexpr const char* UNKNOWN_CHARACTER_NAME = "UNKNOWN_CHARACTER_NAME";
    static constexpr const char* UNKNOWN_CHARACTER_DESC = "UNKNOWN_CHARACTER_DESC";
    static constexpr const char* BASE_SUFFIX = "_base";
    // The preferred face; DEFAULT_FACE_SUFFIX stands in for characters that have no such sprite.
    static constexpr const char* FACE_SUFFIX = "_happy";
    static constexpr const char* DEFAULT_FACE_SUFFIX = "_neutral";
    // The sheet passed with every text lookup of the page, for character texts and unknown texts
    // alike.
    static constexpr const char* kSheet = "CHARACTERS";
    // Hands each field to the visitor under a fixed string key. The copy constructor lists the
    // same five fields, so a new one belongs in both places.
    template <class V>
    void Describe(V& v) {
        v("_characterBaseImage", characterBaseImage);
        v("_characterFaceImage", characterFaceImage);
        v("_characterName", characterName);
        v("_characterInfo", characterInfo);
        v("_unknownCharacterSprite", unknownCharacterSprite);
    }

    platform::Ref<platform::ui::Image> characterBaseImage;
    platform::Ref<platform::ui::Image> characterFaceImage;
    platform::Ref<platform::ui::Text> characterName;
    platform::Ref<platform::ui::Text> characterInfo;
    std::string unknownCharacterSprite;

    CharacterStoryBoard() = default;
    // Services and lock state are left at their defaults: a copy needs its own injection and
    // reports locked until its first SetCharacter.
    CharacterStoryBoard(const CharacterStoryBoard& other)
        : Cloneable(other),
          characterBaseImage(other.characterBaseImage),
          characterFaceImage(other.characterFaceImage),
          characterName(other.characterName),
          characterInfo(other.characterInfo),
          unknownCharacterSprite(other.unknownCharacterSprite) {}

    void Inject(platform::DiContainer& container) override;
    // Each pointer may be null, since they come from TryResolve; the code that uses them checks or
    // falls back.
    struct Services {
        std::shared_ptr<core::assets::IAssetProvider> assets;
        std::shared_ptr<rules::StoryCharactersService> characters;
        std::shared_ptr<platform::Localization> localization;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    void SetCharacter(const rules::StoryCharacterStaticModel& characterModel);
    [[nodiscard]] bool IsUnlocked() const { return isUnlocked_; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    [[nodiscard]] std::string Text(const std::string& key) const;

    Services services_;
    // False until a character has been set, so IsUnlocked says nothing about a record before then.
    bool isUnlocked_ = false;
};

}  // namespace salon::ui::menus::story

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/values/Color.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::rules {
class IStorySystem;
class StoryCharactersService;
struct StoryCharacterStaticModel;
}  // namespace salon::rules

namespace salon::ui::menus::story {

// One character of the story menu's list: its icon when unlocked, its silhouette when locked, a badge while
// it is new, and its selection look. The generic love-interest record stands for the chosen love interest
// once there is one.
class CharacterElementWidget : public platform::Cloneable<CharacterElementWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "CharacterElementWidget";
    static constexpr const char* LOVE_INTEREST_ID = "LOVE_INTEREST";
    static constexpr const char* ICON_PREFIX = "icon_";
    static constexpr const char* LOCKED_SUFFIX = "_selected";
    template <class V>
    void Describe(V& v) {
        v("_unlockedCharacter", unlockedCharacter);
        v("_lockedCharacter", lockedCharacter);
        v("_newCharacterAlertIcon", newCharacterAlertIcon);
        v("_unlockedCharacterImage", unlockedCharacterImage);
        v("_unlockedBackgroundImage", unlockedBackgroundImage);
        v("_lockedCharacterImage", lockedCharacterImage);
        v("_lockedBackgroundImage", lockedBackgroundImage);
        v("_lockedCharacterNotFoundSprite", lockedCharacterNotFoundSprite);
        v("_selectedColor", selectedColor);
        v("_unlockedUnselectedColor", unlockedUnselectedColor);
        v("_lockedUnselectedColor", lockedUnselectedColor);
        v("_characterButton", characterButton);
    }

    platform::Ref<platform::GameObject> unlockedCharacter;
    platform::Ref<platform::GameObject> lockedCharacter;
    platform::Ref<platform::GameObject> newCharacterAlertIcon;
    platform::Ref<platform::ui::Image> unlockedCharacterImage;
    platform::Ref<platform::ui::Image> unlockedBackgroundImage;
    platform::Ref<platform::ui::Image> lockedCharacterImage;
    platform::Ref<platform::ui::Image> lockedBackgroundImage;
    std::string lockedCharacterNotFoundSprite;
    platform::Color selectedColor = platform::Color::White();
    platform::Color unlockedUnselectedColor = platform::Color::White();
    platform::Color lockedUnselectedColor = platform::Color::White();
    platform::Ref<core::ui::ButtonBase> characterButton;

    // The record shown; the chosen love interest's in place of the generic one.
    std::shared_ptr<const rules::StoryCharacterStaticModel> StoryCharacterModel;

    CharacterElementWidget() = default;
    CharacterElementWidget(const CharacterElementWidget& other);

    void Inject(platform::DiContainer& container) override;
    struct Services {
        std::shared_ptr<rules::StoryCharactersService> characters;
        std::shared_ptr<rules::IStorySystem> stories;
        std::shared_ptr<core::assets::IAssetProvider> assets;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    // Takes the record, applies the love-interest substitution, then the widget's initialisation.
    void Initialize(std::shared_ptr<const rules::StoryCharacterStaticModel> storyCharacterModel);
    // The one handler of the button's click; a new one replaces it.
    void SetClickHandler(std::function<void()> handler);
    // The selected look; selecting an unlocked character marks it as seen.
    void SetAsSelected(bool isSelected);
    void RefreshAlertIcon();

    [[nodiscard]] bool IsUnlocked() const;
    [[nodiscard]] bool IsSelected() const { return isSelected_; }
    [[nodiscard]] core::ui::ButtonBase* CharacterButton() const { return characterButton.Get(); }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void SetUp();
    void ApplyLoveInterest();
    [[nodiscard]] std::string IconName() const;

    Services services_;
    platform::SubscriptionSlot click_;
    bool wasInitialized_ = false;
    bool isSelected_ = false;
};

}  // namespace salon::ui::menus::story

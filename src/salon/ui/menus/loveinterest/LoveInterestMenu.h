/*
 * Declares the menu that ties the candidate list, the details of the selected character and the
 * select button together. The selection lives in the list, and this class asks for it each time
 * instead of keeping a copy. User actions go out through the listener in Services, while the
 * controller calls back in to select an element or to set whether the menu may be closed. Services
 * have to be injected before events are subscribed.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/loveinterest/LoveInterestCharacterDisplayerWidget.h"

namespace core::assets {
class IAssetProvider;
}
namespace platform {
class Localization;
}

namespace salon::ui::menus::loveinterest {

class ILoveInterestMenuEventsListener;

// The screen on which the player chooses the protagonist's love interest: the candidates as portrait
// buttons, the selected one's name and portrait, and the select button, usable only with a selection.
// While a cut-scene waits on the choice, choosing is the only way out: the back key and the background
// button are ignored.
class LoveInterestMenu : public platform::Cloneable<LoveInterestMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "LoveInterestMenu";
    // Appended to the lower-cased id to name the portrait sprites, so the sprite assets must
    // follow the same pattern.
    static constexpr const char* BASE_SUFFIX = "_base";
    static constexpr const char* FACE_SUFFIX = "_smile";
    // The localization sheet in which Text() looks up character names.
    static constexpr const char* kSheet = "CHARACTERS";
    template <class V>
    void Describe(V& v) {
        // The base menu's own parts are described first; leaving this call out would drop them
        // from the description.
        VeskoMenu::Describe(v);
        v("_characterName", characterName);
        v("_characterBaseImage", characterBaseImage);
        v("_characterFaceImage", characterFaceImage);
        v("_characterInfo", characterInfo);
        v("_loveInterestCharacterDisplayerWidget", loveInterestCharacterDisplayerWidget);
        v("_selectButton", selectButton);
    }

    platform::Ref<platform::ui::Text> characterName;
    platform::Ref<platform::ui::Image> characterBaseImage;
    platform::Ref<platform::ui::Image> characterFaceImage;
    platform::Ref<platform::GameObject> characterInfo;
    platform::Ref<LoveInterestCharacterDisplayerWidget> loveInterestCharacterDisplayerWidget;
    platform::Ref<core::ui::ButtonBase> selectButton;

    LoveInterestMenu() = default;
    // Services, the click slot and the closable flag are not copied. A copy therefore starts
    // closable and without a listener until it is injected itself.
    LoveInterestMenu(const LoveInterestMenu& other)
        : Cloneable(other),
          characterName(other.characterName),
          characterBaseImage(other.characterBaseImage),
          characterFaceImage(other.characterFaceImage),
          characterInfo(other.characterInfo),
          loveInterestCharacterDisplayerWidget(other.loveInterestCharacterDisplayerWidget),
          selectButton(other.selectButton) {}

    void Inject(platform::DiContainer& container) override;
    struct Services {
        std::shared_ptr<core::assets::IAssetProvider> assets;
        // Weak, since the controller refers to this menu and the menu should not keep it alive in
        // return.
        std::weak_ptr<ILoveInterestMenuEventsListener> listener;
        std::shared_ptr<platform::Localization> localization;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    // Null without a list or a selection, so callers have to check it.
    [[nodiscard]] LoveInterestCharacterWidget* SelectedCharacter() const;
    void SelectCharacter(LoveInterestCharacterWidget& element);
    void Refresh();
    // Safe to repeat: it computes everything from the current selection and adds nothing to
    // earlier calls.
    void SetCharacterInfo();

    // Whether the player may close the menu without choosing (back key, background button).
    void SetClosableWithoutChoice(bool closable) { closableWithoutChoice_ = closable; }
    [[nodiscard]] bool ClosableWithoutChoice() const { return closableWithoutChoice_; }
    void OnAndroidBackButtonClicked() override;
    void OnBackgroundButtonClicked() override;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    // Refreshes the list before the menu appears, so candidates that changed since the last
    // opening are picked up.
    void PreShow() override;

  private:
    [[nodiscard]] std::string Text(const std::string& key) const;

    Services services_;
    platform::SubscriptionSlot selectClick_;
    // An opening without a waiting cut-scene can be left freely, which is why this starts as true.
    bool closableWithoutChoice_ = true;
};

}  // namespace salon::ui::menus::loveinterest

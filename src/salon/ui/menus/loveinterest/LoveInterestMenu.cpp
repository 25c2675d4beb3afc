/*
 * Shows the candidate list beside the selected character's name and portrait, and reports the
 * select button to the controller. PreShow() rebuilds the list on each opening, and a click on a
 * candidate comes back from the controller through SelectCharacter(). Both paths end in
 * SetCharacterInfo(), which derives the details and the button's state from the list's current
 * selection. The menu stores no choice itself; it only passes the press on.
 */
#include "salon/ui/menus/loveinterest/LoveInterestMenu.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/loveinterest/ILoveInterestMenuEventsListener.h"
#include "salon/ui/menus/story/CharacterSprites.h"

namespace salon::ui::menus::loveinterest {

void LoveInterestMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectServices({.assets = container.TryResolve<core::assets::IAssetProvider>(),
                    .listener = container.TryResolve<ILoveInterestMenuEventsListener>(),
                    .localization = container.TryResolve<platform::Localization>()});
}

std::string LoveInterestMenu::Text(const std::string& key) const {
    // Without localization the key itself is shown, so the label still has some text.
    return services_.localization ? services_.localization->Get(key, kSheet) : key;
}

void LoveInterestMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto list = loveInterestCharacterDisplayerWidget.Get()) list->Initialize();
    if (const auto button = selectButton.Get()) button->Initialize();
}

void LoveInterestMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto list = loveInterestCharacterDisplayerWidget.Get()) list->Dispose();
    if (const auto button = selectButton.Get()) button->Dispose();
}

void LoveInterestMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    const auto button = selectButton.Get();
    if (!button) return;
    // The hook copies the weak listener now, so injection must come before subscription. Locking
    // it at click time means the button does not keep the controller alive.
    selectClick_ = button->onClick.AddListener([listener = services_.listener] {
        if (const auto events = listener.lock()) events->OnSelectButtonClicked();
    });
}

void LoveInterestMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    selectClick_.Unsubscribe();
    // Clears every listener on the button, including any added from elsewhere, not just the one
    // held by selectClick_.
    if (const auto button = selectButton.Get()) button->onClick.RemoveAllListeners();
}

void LoveInterestMenu::PreShow() {
    VeskoMenu::PreShow();
    Refresh();
}

void LoveInterestMenu::OnAndroidBackButtonClicked() {
    // The flag is true by default; the controller sets it to false while a hide callback is
    // waiting.
    if (!closableWithoutChoice_) {
        platform::Log::Info("#UI# The love-interest menu ignores the back key until a character is chosen");
        return;
    }
    VeskoMenu::OnAndroidBackButtonClicked();
}

void LoveInterestMenu::OnBackgroundButtonClicked() {
    if (!closableWithoutChoice_) {
        platform::Log::Info("#UI# The love-interest menu ignores its background until a character is chosen");
        return;
    }
    VeskoMenu::OnBackgroundButtonClicked();
}

LoveInterestCharacterWidget* LoveInterestMenu::SelectedCharacter() const {
    const auto list = loveInterestCharacterDisplayerWidget.Get();
    return list ? list->SelectedCharacter() : nullptr;
}

void LoveInterestMenu::SelectCharacter(LoveInterestCharacterWidget& element) {
    // The list must take the new selection first, because SetCharacterInfo() reads it back from
    // there.
    if (const auto list = loveInterestCharacterDisplayerWidget.Get()) list->SelectCharacter(element);
    SetCharacterInfo();
}

void LoveInterestMenu::Refresh() {
    // Rebuilt before the details are filled: the selected element may carry a different record
    // afterwards, and name and portrait have to match it.
    if (const auto list = loveInterestCharacterDisplayerWidget.Get()) list->Refresh();
    SetCharacterInfo();
}

void LoveInterestMenu::SetCharacterInfo() {
    const auto* selected = SelectedCharacter();
    // Set ahead of the early return below, so that the button is also disabled when there is no
    // selection.
    if (const auto button = selectButton.Get()) button->SetInteractable(selected != nullptr);
    const auto info = characterInfo.Get();
    // An element without a record has no name or sprites to show, so the whole details block is
    // hidden, just as with no selection.
    if (!selected || !selected->StoryCharacterModel) {
        if (info) info->SetActive(false);
        return;
    }
    if (info) info->SetActive(true);
    const auto& record = *selected->StoryCharacterModel;
    if (const auto label = characterName.Get()) label->text = Text(record.NameKey());
    // The portrait is two sprites built from one id: "hero" gives "hero_base" for the base image
    // and "hero_smile" for the face.
    const std::string id = story::LowerId(record.id);
    framework::ShowSprite(services_.assets.get(), characterBaseImage.Get(), id + BASE_SUFFIX);
    framework::ShowSprite(services_.assets.get(), characterFaceImage.Get(), id + FACE_SUFFIX);
}

}  // namespace salon::ui::menus::loveinterest

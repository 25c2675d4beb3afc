/*
 * Connects one candidate's button to the menu's controller and draws its icon. A click goes to the
 * listener with this element as argument; the controller passes it to the menu, whose list then
 * calls SetOutline() on it. The listener must be injected before initialization, because the click
 * hook takes its own copy at that moment.
 */
#include "salon/ui/menus/loveinterest/LoveInterestCharacterWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenuController.h"
#include "salon/ui/menus/story/CharacterSprites.h"

namespace salon::ui::menus::loveinterest {

void LoveInterestCharacterWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.TryResolve<core::assets::IAssetProvider>(),
                   container.TryResolve<LoveInterestMenuController>());
}

void LoveInterestCharacterWidget::InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                                                 std::weak_ptr<ILoveInterestMenuEventsListener> listener) {
    assets_ = std::move(assets);
    listener_ = std::move(listener);
}

void LoveInterestCharacterWidget::InitializeInternal() {
    const auto button = characterButton.Get();
    // Without a button there is no hook, and wasInitialized_ stays as it was.
    if (!button) return;
    button->Initialize();
    // A pooled element is initialised again on every rebuild: its hook must stay the only one.
    if (wasInitialized_) {
        click_.Unsubscribe();
        button->onClick.RemoveAllListeners();
    }
    wasInitialized_ = true;
    // The hook holds a weak listener and a reference to the element instead of a bare this, so a
    // click does nothing once either of them is gone.
    click_ = button->onClick.AddListener(
        [listener = listener_, self = platform::RefTo<LoveInterestCharacterWidget>(*this)] {
            const auto events = listener.lock();
            if (const auto element = self.Get(); events && element)
                events->OnCharacterButtonClicked(*element);
        });
}

void LoveInterestCharacterWidget::DisposeInternal() {
    click_.Unsubscribe();
    if (const auto button = characterButton.Get()) button->Dispose();
}

void LoveInterestCharacterWidget::SetCharacterImage() {
    // Without a record the image keeps whatever it showed before.
    if (!StoryCharacterModel) return;
    // If LowerId() gives "hero", the sprite asked for is "icon_hero".
    framework::ShowSprite(assets_.get(), characterImage.Get(),
                          ICON_PREFIX + story::LowerId(StoryCharacterModel->id));
}

void LoveInterestCharacterWidget::SetOutline(bool isOn) {
    if (const auto object = outline.Get()) object->SetActive(isOn);
}

// Read back from the outline object, so there is no second flag to keep in step; without an
// outline object the answer is false.
bool LoveInterestCharacterWidget::IsOutlined() const {
    const auto object = outline.Get();
    return object && object->activeSelf();
}

}  // namespace salon::ui::menus::loveinterest

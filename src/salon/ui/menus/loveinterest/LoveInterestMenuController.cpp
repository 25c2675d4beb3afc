/*
 * Runs the choice from opening to storage. ShowMenuWithHideCallback() keeps the callback and locks
 * the menu if there is one, candidate clicks are handed to the view, and the select button stores
 * the choice and hides the menu. PreHide() then unlocks the view and runs the callback.
 */
#include "salon/ui/menus/loveinterest/LoveInterestMenuController.h"

#include <utility>

#include "platform/log/Log.h"
#include "salon/game/stories/ILoveInterestAnalytics.h"
#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/stories/LoveInterestExtensions.h"
#include "salon/rules/stories/StoryCharacterStaticModel.h"

namespace salon::ui::menus::loveinterest {

void LoveInterestMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices({.stories = container.TryResolve<rules::IStorySystem>(),
                    .analytics = container.TryResolve<game::stories::ILoveInterestAnalytics>()});
}

void LoveInterestMenuController::ShowMenuWithHideCallback(std::function<void()> onHide) {
    onHide_ = std::move(onHide);
    // A real callback makes !onHide_ false and blocks closing without a choice; an empty one
    // leaves the menu closable. Set before showing, so the rule holds from the start.
    if (const auto view = menu.Get()) view->SetClosableWithoutChoice(!onHide_);
    (void)ShowMenu();
}

void LoveInterestMenuController::OnCharacterButtonClicked(LoveInterestCharacterWidget& element) {
    if (const auto view = menu.Get()) view->SelectCharacter(element);
}

void LoveInterestMenuController::OnSelectButtonClicked() {
    const auto view = menu.Get();
    const auto* selected = view ? view->SelectedCharacter() : nullptr;
    if (!selected || !selected->StoryCharacterModel) {
        platform::Log::Warning("#UI# The love-interest menu's select button was pressed without a selection");
        return;
    }
    // Copied because it is still needed after HideMenu(), when the selection may have changed.
    const std::string id = selected->StoryCharacterModel->id;
    // Stored before hiding, so the hide callback already finds the new love interest. Without a
    // story system the menu still closes, and a waiting cut-scene is not held up.
    if (services_.stories)
        services_.stories->SetLoveInterest(
            static_cast<int>(rules::LoveInterestExtensions::ToLoveInterest(id)));
    else
        platform::Log::Error("#UI# The love-interest menu has no story system; the choice of " + id +
                             " is not stored");
    (void)HideMenu();
    if (services_.analytics) services_.analytics->SendLoveInterestChosenAnalytics(id);
}

void LoveInterestMenuController::PreHide() {
    MenuController::PreHide();
    // Unlocked again so that the restriction does not carry over to the next opening.
    if (const auto view = menu.Get()) view->SetClosableWithoutChoice(true);
    // Taken out before it runs: a later opening without a cut-scene must not raise the old one's event.
    if (auto onHide = std::exchange(onHide_, nullptr)) onHide();
}

}  // namespace salon::ui::menus::loveinterest

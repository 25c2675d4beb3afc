/*
 * Cut-scene actions that drive the interface through ICutSceneScreens, which UIAction resolves on
 * injection and may find absent. The header, menu and new-day actions make their call and finish
 * at once. The cover fades finish from a callback, and the love-interest menu is left by an event.
 * Inject has to run before OnEnter, or Screens() has nothing to return.
 */
#include "salon/game/cutscenes/actions/CutSceneScreenActions.h"

#include "core/audio/ISoundService.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"

namespace salon::game::cutscenes::actions {

namespace {

// Finishes the action once a fade ends; nothing when the machine has gone meanwhile.
std::function<void()> FinishLater(platform::fsm::Action& action) {
    // The callback holds a weak pointer, so a pending fade neither keeps the action alive nor
    // touches one that has been destroyed.
    return [self = action.weak_from_this()] {
        if (const auto live = self.lock()) live->Finish();
    };
}

}  // namespace

void UIAction::Inject(platform::DiContainer& container) {
    screens_ = container.TryResolveRef<ICutSceneScreens>();
}

void ShowBlackCover::Describe(platform::fsm::ParamVisitor& v) { v("Duration", Duration); }

void ShowBlackCover::OnEnter() {
    // With screens bound, Finish comes only from the fade's callback; without them it is called
    // here, since no callback would ever arrive.
    if (auto* screens = Screens())
        screens->ShowBlackCover(Duration.Value(), FinishLater(*this));
    else
        Finish();
}

void HideBlackCover::Describe(platform::fsm::ParamVisitor& v) { v("Duration", Duration); }

void HideBlackCover::OnEnter() {
    if (auto* screens = Screens())
        screens->HideCover(Duration.Value(), FinishLater(*this));
    else
        Finish();
}

void HideHeader::OnEnter() {
    if (auto* screens = Screens()) screens->HideHeader();
    Finish();
}

void ShowHeader::OnEnter() {
    if (auto* screens = Screens()) screens->ShowHeader();
    Finish();
}

void HideMainMenu::OnEnter() {
    if (auto* screens = Screens()) screens->HideMainMenu();
    Finish();
}

void ShowMainMenu::OnEnter() {
    if (auto* screens = Screens()) screens->ShowMainMenu();
    Finish();
}

void ShowLoveInterestSelectionMenu::Describe(platform::fsm::ParamVisitor& v) {
    v("onHideEvent", onHideEvent);
}

void ShowLoveInterestSelectionMenu::OnEnter() {
    auto* screens = Screens();
    // While the menu is open this action does not call Finish; the hide callback's event is what
    // moves the machine on. The cast holds because the weak pointer was taken from this same
    // object.
    const bool shown = screens && screens->ShowLoveInterestMenu([self = weak_from_this()] {
        if (const auto live = self.lock())
            live->SendEvent(static_cast<ShowLoveInterestSelectionMenu&>(*live).onHideEvent);
    });
    if (shown) return;
    platform::Log::Error(
        "#CutScene# ShowLoveInterestSelectionMenu has no love-interest menu; the cut-scene goes on");
    // Finish comes before the event, the same order ShowCutSceneDialog uses.
    Finish();
    SendEvent(onHideEvent);
}

void ShowNewDayWidget::Inject(platform::DiContainer& container) {
    // The base call fills in the screens; without it the notice below would be skipped.
    UIAction::Inject(container);
    sounds_ = container.TryResolve<core::audio::ISoundService>();
    localization_ = container.TryResolve<platform::Localization>();
}

void ShowNewDayWidget::OnEnter() {
    // Without a localization service the raw key UI_NEW_DAY is passed as the text, so the notice
    // still appears.
    if (auto* screens = Screens())
        screens->NotifyNewEvent(ICON_NAME, localization_ ? localization_->Get(TEXT_ID, "UI") : TEXT_ID,
                                false);
    if (sounds_) sounds_->PlaySound(SOUND_NAME);
    Finish();
}

}  // namespace salon::game::cutscenes::actions

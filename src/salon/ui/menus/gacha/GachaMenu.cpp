/*
 * Connects the result screen's parts to one stored card. ShowCharacter stores the card and its
 * fragment count, and Refresh turns them into an employee and a level range for the portrait and
 * info widgets. PreShow runs Refresh again, so a card prepared before the screen opened plays its
 * animation from the start. Most lifecycle overrides call the VeskoMenu version first and then
 * handle this screen's own parts.
 */
#include "salon/ui/menus/gacha/GachaMenu.h"

#include "core/audio/ISoundService.h"
#include "modules/cards/CardModel.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/root/VeskoSounds.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"

namespace salon::ui::menus::gacha {

void GachaMenu::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    InjectServices({.listener = container.TryResolve<IGachaMenuEventsListener>(),
                    .gameData = container.TryResolve<game::VeskoGameStaticModel>()});
}

void GachaMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto button = continueButton.Get()) button->Initialize();
    if (const auto info = gachaCardInfoWidget.Get()) info->Initialize();
}

void GachaMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto button = continueButton.Get()) button->Dispose();
    if (const auto portrait = gachaCardPortraitWidget.Get()) portrait->Dispose();
    if (const auto info = gachaCardInfoWidget.Get()) info->Dispose();
}

// The listener holds a reference to the menu and checks it on each click, so a click after the
// menu is gone does nothing. The subscription is kept in continueClick_, which
// UnSubscribeToEventsInternal releases.
void GachaMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    const auto button = continueButton.Get();
    if (!button) return;
    const auto self = platform::RefTo<GachaMenu>(*this);
    continueClick_ = button->onClick.AddListener([self] {
        const auto view = self.Get();
        if (view && view->services_.listener) view->services_.listener->OnContinueButtonClicked();
    });
}

void GachaMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    continueClick_.Unsubscribe();
}

// Changes nothing on screen by itself; Refresh must follow to draw the card.
void GachaMenu::ShowCharacter(std::shared_ptr<const modules::cards::CardModel> nextPrize,
                              int totalFragments) {
    cardModel_ = std::move(nextPrize);
    totalFragmentsObtainedInGacha_ = totalFragments;
    if (soundService_) soundService_->PlaySound(game::root::VeskoSounds::CARD_SHOW_UP);
}

void GachaMenu::Refresh() {
    // The screen may be shown before a card was given; the widgets are then left alone.
    if (!cardModel_) return;
    const auto employee = services_.gameData ? services_.gameData->GetPeople(cardModel_->id) : nullptr;
    if (!employee) {
        platform::Log::Warning("#UI# Card " + cardModel_->id +
                               " names no employee; the result screen shows nothing");
        return;
    }
    // For a card now at level 7 with 2 fragments from the pack, the info widget starts at 5 and
    // climbs through 6 to 7.
    if (const auto portrait = gachaCardPortraitWidget.Get()) portrait->Refresh(employee);
    // Every fragment the pack gave counts as one level gained.
    if (const auto info = gachaCardInfoWidget.Get())
        info->Refresh(employee, cardModel_->level - totalFragmentsObtainedInGacha_, cardModel_->level);
}

void GachaMenu::PreShow() {
    VeskoMenu::PreShow();
    if (const auto stars = starParticles.Get()) stars->Play();
    Refresh();
}

// Stops the level animation too, so its callbacks do not go on playing level-up sounds behind a
// closed screen.
void GachaMenu::PostHide() {
    VeskoMenu::PostHide();
    if (const auto info = gachaCardInfoWidget.Get()) info->PostHide();
    if (const auto stars = starParticles.Get()) stars->Stop();
}

// The star effect is advanced from here, so it moves only while the menu is ticked.
void GachaMenu::TickInternal(float deltaTime) {
    VeskoMenu::TickInternal(deltaTime);
    if (const auto stars = starParticles.Get()) stars->Tick(deltaTime);
}

}  // namespace salon::ui::menus::gacha

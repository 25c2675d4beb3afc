#include "salon/game/cards/CardsEventsListener.h"

#include "modules/cards/CardPackOpeningResult.h"
#include "platform/log/Log.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IGachaMenuController.h"

namespace salon::game::cards {

using platform::Log;

std::shared_ptr<IBlockingPopups> CardsEventsListener::Popups() const {
    return ports_.popups ? ports_.popups() : nullptr;
}

void CardsEventsListener::OnCardPackOpeningPreparationStarted(const std::string&) {}

void CardsEventsListener::OnCardPackOpeningPreparationFinished(
    const modules::cards::CardPackOpeningResult& result) {
    const auto popups = Popups();
    if (!popups) {
        ShowResult(result);
        return;
    }
    // The result screen opens once the loading popup has gone; the result is copied for that moment.
    popups->HideLoading([weak = weak_from_this(), result] {
        if (const auto self = weak.lock()) self->ShowResult(result);
    });
}

void CardsEventsListener::OnCardPackOpeningPreparationFailed(const modules::cards::CardPackOpeningResult&) {
    const auto popups = Popups();
    if (!popups) {
        Log::Error("#Cards# A card-pack opening failed and there is no error popup to tell it");
        return;
    }
    popups->HideLoading(
        [popups] { popups->ShowError(kErrorTitle, kErrorDescription, kErrorButton, kSheet); });
}

void CardsEventsListener::ShowResult(const modules::cards::CardPackOpeningResult& result) const {
    const auto gachaMenu = ports_.gachaMenu ? ports_.gachaMenu() : nullptr;
    if (!gachaMenu) {
        Log::Info("#Cards# Card pack " + result.cardPackId +
                  " opened; no card-pack result screen to show it");
        return;
    }
    // A pack that gave no card fragments has nothing to show: the screen stays closed.
    if (gachaMenu->SetData(result)) gachaMenu->Show();
}

}  // namespace salon::game::cards

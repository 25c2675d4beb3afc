/*
 * Runs one card-pack spin from the shop tap to the refreshed screens. ThrowGacha shows the loading
 * popup, Start puts the work on the task runner, and Throw waits for the cards service to open the
 * pack. Exits without a result go through EndWithoutResult, which also refreshes the shop, so each
 * path that reaches Start ends with that refresh.
 */
#include "salon/game/cards/VeskoGachaSpinService.h"

#include "modules/cards/Primary/ICardsService.h"
#include "platform/log/Log.h"
#include "platform/routines/TaskRunner.h"
#include "salon/game/cards/CardsEventsListener.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IGameScreens.h"

namespace salon::game::cards {

using platform::Log;

void VeskoGachaSpinService::ThrowGacha(const std::string& id) {
    const auto popups = ports_.popups ? ports_.popups() : nullptr;
    if (!popups) {
        // Without popups there is nothing to wait for, so the spin starts at once.
        Start(id);
        return;
    }
    // The spin starts once the popup covers the screen, so its answer never hides a popup still opening.
    popups->ShowLoading([weak = weak_from_this(), id] {
        // The popup holds a weak reference: if the service is gone by the time the popup is up,
        // the spin is dropped and no pack is opened.
        if (const auto self = weak.lock()) self->Start(id);
    });
}

void VeskoGachaSpinService::Start(const std::string& id) {
    if (!ports_.tasks) {
        Log::Error("#Cards# No task runner for spins; " + id + " is not thrown");
        EndWithoutResult();
        return;
    }
    (void)ports_.tasks->Run<>(
        [self = shared_from_this(), id](platform::TaskOperation<void>&) { return self->Throw(id); });
}

// Takes the id by value because the coroutine outlives the call that started it, and a reference
// could dangle after the first wait.
platform::Routine VeskoGachaSpinService::Throw(std::string id) {
    if (!ports_.cardsService) {
        Log::Error("#Cards# No cards service; spin " + id + " is not thrown");
        EndWithoutResult();
        co_return;
    }
    const auto opening = ports_.cardsService->OpenCardsPackAsync(id);
    co_await opening;
    if (!opening || opening->failed()) {
        Log::Error("#Cards# Spin " + id +
                   " ended without a result: " + (opening ? opening->ErrorText() : std::string("no task")));
        EndWithoutResult();
        co_return;
    }
    // The task can finish without failing and still carry an unsuccessful result; then the header
    // and cards stay as they are and the shop alone is refreshed.
    if (opening->value().success) {
        if (const auto screens = ports_.screens ? ports_.screens() : nullptr) screens->RefreshHeader();
        ports_.cardsService->RefreshCards();
    }
    RefreshShop();
}

void VeskoGachaSpinService::EndWithoutResult() const {
    if (const auto popups = ports_.popups ? ports_.popups() : nullptr) {
        // The error waits until the loading popup is hidden, and the captured pointer keeps the
        // popups alive until then.
        popups->HideLoading([popups] {
            popups->ShowError(CardsEventsListener::kErrorTitle, CardsEventsListener::kErrorDescription,
                              CardsEventsListener::kErrorButton, CardsEventsListener::kSheet);
        });
    }
    RefreshShop();
}

void VeskoGachaSpinService::RefreshShop() const {
    if (const auto screens = ports_.screens ? ports_.screens() : nullptr) screens->RefreshShop();
}

}  // namespace salon::game::cards

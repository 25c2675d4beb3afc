/*
 * Turns a gacha spin, which answers through callbacks, into a task that yields a card-pack result.
 * OpenCardPack starts the Open routine, which waits its turn, launches the spin and polls until a
 * callback has stored prizes or an error code in the members. Those members are shared by all
 * openings, so waitingResponse_ must stay set from the launch until the result is built.
 */
#include "modules/cards/CardPacksOpenerService.h"

#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "services/purchases/GachaSpinSystem.h"

namespace modules::cards {

using platform::Log;

namespace {

// Clears the opener's flag when the opening's frame ends, however it ends.
struct WaitingRelease {
    // A reference to the service's own flag, so the service must outlive the routine's frame.
    bool& waiting;
    ~WaitingRelease() { waiting = false; }
};

}  // namespace

CardPacksOpenerService::CardPacksOpenerService(
    std::shared_ptr<services::purchases::GachaSpinSystem> gachaSpinSystem,
    platform::ContainerHandle container, std::shared_ptr<Secondary::ICardsEventsListener> listener,
    std::shared_ptr<platform::TaskRunner> tasks)
    : gachaSpinSystem_(std::move(gachaSpinSystem)),
      container_(std::move(container)),
      listener_(std::move(listener)),
      tasks_(std::move(tasks)) {}

platform::Task<CardPackOpeningResult> CardPacksOpenerService::OpenCardPack(const std::string& packId) {
    if (!tasks_) {
        Log::Error("#Cards# No task runner; " + packId + " is not opened.");
        return platform::FailedTask<CardPackOpeningResult>("no task runner for card packs");
    }
    // The body keeps the service alive while the opening runs.
    return tasks_->Run<CardPackOpeningResult>(
        [self = shared_from_this(), packId](platform::TaskOperation<CardPackOpeningResult>& task) {
            return self->Open(packId, task);
        });
}

platform::Routine CardPacksOpenerService::Open(std::string packId,
                                               platform::TaskOperation<CardPackOpeningResult>& task) {
    while (waitingResponse_) co_await wait_;

    // There is no suspension between the end of the loop above and this line, so of several
    // waiting openings just one gets through and the others keep polling.
    waitingResponse_ = true;
    const WaitingRelease release{waitingResponse_};
    // Must be cleared before the launch: LaunchSpin can set it before returning, and clearing it
    // afterwards would leave the loop below waiting forever.
    responseReceived_ = false;
    Log::Info("#Cards# Launching spin " + packId);
    LaunchSpin(packId);
    if (listener_) listener_->OnCardPackOpeningPreparationStarted(packId);

    while (!responseReceived_) co_await wait_;

    if (errorCode_ != 0) {
        CardPackOpeningResult result(packId, errorCode_);
        Log::Error("Cards pack opening failed with error " + std::to_string(errorCode_));
        if (listener_) listener_->OnCardPackOpeningPreparationFailed(result);
        // A spin error still completes the task; the caller learns of it from the result's success
        // flag and error code.
        task.Complete(std::move(result));
    } else {
        CardPackOpeningResult result = SuccessResult(packId);
        if (listener_) listener_->OnCardPackOpeningPreparationFinished(result);
        task.Complete(std::move(result));
    }
}

void CardPacksOpenerService::LaunchSpin(const std::string& packId) {
    const std::uint64_t launch = ++launches_;
    const std::weak_ptr<CardPacksOpenerService> weak = weak_from_this();
    const auto answered = [weak, launch](auto&& store) {
        const auto self = weak.lock();
        // Drops late answers: if launch 3 was stopped and launch 4 is in flight, an answer
        // carrying 3 must not fill in the prizes of 4.
        if (!self || self->launches_ != launch) return;
        store(*self);
        self->responseReceived_ = true;
    };
    if (!gachaSpinSystem_) {
        Log::Error("#Cards# No gacha spin system; " + packId + " cannot be spun.");
        prizes_.clear();
        // Any value but 0 sends Open down its failure path.
        errorCode_ = -1;
        responseReceived_ = true;
        return;
    }
    gachaSpinSystem_->LaunchSpin(
        packId,
        [answered](const std::vector<data::records::gacha::GachaPrizesModel>& prizes) {
            answered([&](CardPacksOpenerService& self) {
                self.prizes_ = prizes;
                self.errorCode_ = 0;
            });
        },
        [answered](int errorCode) {
            answered([&](CardPacksOpenerService& self) {
                self.prizes_.clear();
                self.errorCode_ = errorCode;
            });
        });
}

CardPackOpeningResult CardPacksOpenerService::SuccessResult(const std::string& packId) const {
    const auto cards = Cards();
    // Slots start out null and keep the order of the prizes, so a prize with an unknown card
    // leaves a gap and the later ones stay at their index.
    CardPackOpeningResult result(packId, std::vector<std::shared_ptr<CardModel>>(prizes_.size()));
    for (std::size_t i = 0; i < prizes_.size(); ++i) {
        const auto& prize = prizes_[i];
        // The prize's json field serves directly as the card id.
        const std::string cardId = prize.json.value_or("");
        const auto card = cards ? cards->Find(cardId) : nullptr;
        if (!card) continue;
        result.cards[i] = card->Model;
        // Amounts add up per card: two prizes of 5 and 3 for one card fill two slots but give a
        // single entry of 8.
        result.AddFragments(cardId, prize.value);
        // Adding 0 creates the entries, so each card found has a key in all three maps.
        result.AddExtraValue(cardId, 0);
        result.AddExtraGems(cardId, 0);
    }
    return result;
}

std::shared_ptr<Primary::ICardsService> CardPacksOpenerService::Cards() const {
    const auto container = container_.Get();
    return container ? container->TryResolve<Primary::ICardsService>() : nullptr;
}

}  // namespace modules::cards

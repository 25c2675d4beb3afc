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
    bool& waiting;
    ~WaitingRelease() { waiting = false; }
};

}  // namespace

CardPacksOpenerService::CardPacksOpenerService(
    std::shared_ptr<services::purchases::GachaSpinSystem> gachaSpinSystem,
    platform::ContainerHandle container, std::shared_ptr<Secondary::ICardsEventsListener> listener,
    std::shared_ptr<platform::TaskRunner> tasks)
    : _gachaSpinSystem(std::move(gachaSpinSystem)),
      _container(std::move(container)),
      _listener(std::move(listener)),
      _tasks(std::move(tasks)) {}

platform::Task<CardPackOpeningResult> CardPacksOpenerService::OpenCardPack(const std::string& packId) {
    if (!_tasks) {
        Log::Error("#Cards# No task runner; " + packId + " is not opened.");
        return platform::FailedTask<CardPackOpeningResult>("no task runner for card packs");
    }
    // The body keeps the service alive while the opening runs.
    return _tasks->Run<CardPackOpeningResult>(
        [self = shared_from_this(), packId](platform::TaskOperation<CardPackOpeningResult>& task) {
            return self->Open(packId, task);
        });
}

platform::Routine CardPacksOpenerService::Open(std::string packId,
                                               platform::TaskOperation<CardPackOpeningResult>& task) {
    while (_waitingResponse) co_await _wait;

    _waitingResponse = true;
    const WaitingRelease release{_waitingResponse};
    _responseReceived = false;
    Log::Info("#Cards# Launching spin " + packId);
    LaunchSpin(packId);
    if (_listener) _listener->OnCardPackOpeningPreparationStarted(packId);

    while (!_responseReceived) co_await _wait;

    if (_errorCode != 0) {
        CardPackOpeningResult result(packId, _errorCode);
        Log::Error("Cards pack opening failed with error " + std::to_string(_errorCode));
        if (_listener) _listener->OnCardPackOpeningPreparationFailed(result);
        task.Complete(std::move(result));
    } else {
        CardPackOpeningResult result = SuccessResult(packId);
        if (_listener) _listener->OnCardPackOpeningPreparationFinished(result);
        task.Complete(std::move(result));
    }
}

void CardPacksOpenerService::LaunchSpin(const std::string& packId) {
    const std::uint64_t launch = ++_launches;
    const std::weak_ptr<CardPacksOpenerService> weak = weak_from_this();
    const auto answered = [weak, launch](auto&& store) {
        const auto self = weak.lock();
        if (!self || self->_launches != launch) return;
        store(*self);
        self->_responseReceived = true;
    };
    if (!_gachaSpinSystem) {
        Log::Error("#Cards# No gacha spin system; " + packId + " cannot be spun.");
        _prizes.clear();
        _errorCode = -1;
        _responseReceived = true;
        return;
    }
    _gachaSpinSystem->LaunchSpin(
        packId,
        [answered](const std::vector<data::records::gacha::GachaPrizesModel>& prizes) {
            answered([&](CardPacksOpenerService& self) {
                self._prizes = prizes;
                self._errorCode = 0;
            });
        },
        [answered](int errorCode) {
            answered([&](CardPacksOpenerService& self) {
                self._prizes.clear();
                self._errorCode = errorCode;
            });
        });
}

CardPackOpeningResult CardPacksOpenerService::SuccessResult(const std::string& packId) const {
    const auto cards = Cards();
    CardPackOpeningResult result(packId, std::vector<std::shared_ptr<CardModel>>(_prizes.size()));
    for (std::size_t i = 0; i < _prizes.size(); ++i) {
        const auto& prize = _prizes[i];
        const std::string cardId = prize.json.value_or("");
        const auto card = cards ? cards->Find(cardId) : nullptr;
        if (!card) continue;
        result.cards[i] = card->Model;
        result.AddFragments(cardId, prize.value);
        result.AddExtraValue(cardId, 0);
        result.AddExtraGems(cardId, 0);
    }
    return result;
}

std::shared_ptr<Primary::ICardsService> CardPacksOpenerService::Cards() const {
    const auto container = _container.Get();
    return container ? container->TryResolve<Primary::ICardsService>() : nullptr;
}

}  // namespace modules::cards

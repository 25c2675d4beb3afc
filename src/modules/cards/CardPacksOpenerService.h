#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/records/gacha/GachaPrizesModel.h"
#include "modules/cards/Primary/ICardsService.h"
#include "modules/cards/Secondary/ICardPacksOpenerService.h"
#include "modules/cards/Secondary/ICardsEventsListener.h"
#include "platform/di/ContainerHandle.h"
#include "platform/routines/Task.h"
#include "platform/routines/TaskRunner.h"
#include "platform/routines/Waits.h"

namespace services::purchases {
class GachaSpinSystem;
}

namespace modules::cards {

// Opens card packs through gacha spins, one spin at a time: a later opening polls every 0.5 s until the
// one in flight has its answer. The opener is released whenever an opening ends, also when its task is
// stopped, so no later opening waits forever.
class CardPacksOpenerService : public Secondary::ICardPacksOpenerService,
                               public std::enable_shared_from_this<CardPacksOpenerService> {
  public:
    // Openings run as tasks of `tasks`. The cards service is looked up in `container` when a result is
    // built (it depends on this opener).
    CardPacksOpenerService(std::shared_ptr<services::purchases::GachaSpinSystem> gachaSpinSystem,
                           platform::ContainerHandle container,
                           std::shared_ptr<Secondary::ICardsEventsListener> listener,
                           std::shared_ptr<platform::TaskRunner> tasks);

    [[nodiscard]] platform::Task<CardPackOpeningResult> OpenCardPack(const std::string& packId) override;
    [[nodiscard]] bool IsWaitingResponse() const { return _waitingResponse; }

  private:
    platform::Routine Open(std::string packId, platform::TaskOperation<CardPackOpeningResult>& task);
    void LaunchSpin(const std::string& packId);
    [[nodiscard]] CardPackOpeningResult SuccessResult(const std::string& packId) const;
    [[nodiscard]] std::shared_ptr<Primary::ICardsService> Cards() const;

    std::shared_ptr<services::purchases::GachaSpinSystem> _gachaSpinSystem;
    platform::ContainerHandle _container;
    std::shared_ptr<Secondary::ICardsEventsListener> _listener;
    std::shared_ptr<platform::TaskRunner> _tasks;

    bool _waitingResponse = false;
    bool _responseReceived = false;
    std::vector<data::records::gacha::GachaPrizesModel> _prizes;
    int _errorCode = 0;
    // Answers of a spin whose opening was stopped are ignored by their launch number.
    std::uint64_t _launches = 0;
    const platform::WaitForSeconds _wait{0.5};
};

}  // namespace modules::cards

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
    [[nodiscard]] bool IsWaitingResponse() const { return waitingResponse_; }

  private:
    platform::Routine Open(std::string packId, platform::TaskOperation<CardPackOpeningResult>& task);
    void LaunchSpin(const std::string& packId);
    [[nodiscard]] CardPackOpeningResult SuccessResult(const std::string& packId) const;
    [[nodiscard]] std::shared_ptr<Primary::ICardsService> Cards() const;

    std::shared_ptr<services::purchases::GachaSpinSystem> gachaSpinSystem_;
    platform::ContainerHandle container_;
    std::shared_ptr<Secondary::ICardsEventsListener> listener_;
    std::shared_ptr<platform::TaskRunner> tasks_;

    bool waitingResponse_ = false;
    bool responseReceived_ = false;
    std::vector<data::records::gacha::GachaPrizesModel> prizes_;
    int errorCode_ = 0;
    // Answers of a spin whose opening was stopped are ignored by their launch number.
    std::uint64_t launches_ = 0;
    const platform::WaitForSeconds wait_{0.5};
};

}  // namespace modules::cards

/*
 * Picks a booster class by the type string of the model's static record and builds it with the
 * model and newly gathered services. A model it cannot use is logged and answered with null, so
 * callers have to check the result.
 */
#include "salon/game/boosters/VideoBoosterControllerFactory.h"

#include <string>

#include "platform/log/Log.h"
#include "salon/game/boosters/HappyClientsVideoBoosterController.h"
#include "salon/game/boosters/HardCurrencyVideoBoosterController.h"
#include "salon/game/boosters/MoreClientsVideoBoosterController.h"
#include "salon/game/boosters/ReputationCurrencyVideoBoosterController.h"
#include "salon/game/boosters/SoftCurrencyVideoBoosterController.h"
#include "salon/game/boosters/StaminaVideoBoosterController.h"

namespace salon::game::boosters {

std::shared_ptr<rules::VideoBoosterController> VideoBoosterControllerFactory::Create(
    std::shared_ptr<rules::VideoBoosterModel> model) {
    auto salonModel = std::dynamic_pointer_cast<rules::VeskoVideoBoosterModel>(model);
    // The cast also gives null for a null model, so this one test covers a missing model, one of
    // another class and one without a record. The type below is read from that record.
    if (!salonModel || !salonModel->StaticModel) {
        platform::Log::Error("#VideoBoosters# A booster model without a salon record gets no booster");
        return nullptr;
    }
    VideoBoosterServices services = services_ ? services_() : VideoBoosterServices{};
    const std::string& type = salonModel->StaticModel->type;
    // Each branch returns, so services is moved from once at most. The comparison is exact and
    // case-sensitive.
    if (type == HARD_CURRENCY)
        return std::make_shared<HardCurrencyVideoBoosterController>(salonModel, std::move(services));
    if (type == MORE_CLIENTS)
        return std::make_shared<MoreClientsVideoBoosterController>(salonModel, std::move(services));
    if (type == HAPPY_CLIENTS)
        return std::make_shared<HappyClientsVideoBoosterController>(salonModel, std::move(services));
    if (type == REPUTATION_CURRENCY)
        return std::make_shared<ReputationCurrencyVideoBoosterController>(salonModel, std::move(services));
    if (type == STAMINA_BONUS)
        return std::make_shared<StaminaVideoBoosterController>(salonModel, std::move(services));
    // SOFT_CURRENCY has no test of its own and lands here together with empty or unknown types,
    // without a log line. A new type therefore needs its own branch above, or it pays out money.
    return std::make_shared<SoftCurrencyVideoBoosterController>(salonModel, std::move(services));
}

}  // namespace salon::game::boosters

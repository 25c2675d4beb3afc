/*
 * Draws a booster id that no live booster carries, has the booster system create it, and swaps out
 * boosters that were claimed or dismissed. The swap creates first and removes second, so the old
 * id still counts as taken during the draw.
 */
#include "salon/game/boosters/VeskoVideoBoosterService.h"

#include <random>
#include <vector>

#include "platform/log/Log.h"
#include "platform/values/Random.h"
#include "salon/rules/offers/boosters/IVideoBoosterSystem.h"

namespace salon::game::boosters {

bool VeskoVideoBoosterService::ActivateNewBooster() {
    if (!boosterSystem_ || !staticModels_) return false;
    // With ids A, B and C and B live, the draw is between A and C.
    std::vector<std::string> free;
    for (const std::string& id : staticModels_->BoosterIds())
        if (!IsActive(id)) free.push_back(id);
    if (free.empty()) {
        platform::Log::Warning("#VideoBoosters# Every booster id is live; no new booster is created");
        return false;
    }
    // Without a generator from outside, one is seeded at first use and kept for later draws.
    if (!random_) random_ = std::make_shared<platform::Random>(std::random_device{}());
    // Uniform over the free ids, as redrawing over all ids until a free one comes would be.
    const int index = random_->Range(0, static_cast<int>(free.size()));
    return boosterSystem_->CreateVideoBooster(free[static_cast<std::size_t>(index)]) != nullptr;
}

void VeskoVideoBoosterService::OnBoosterClaimedOrDismissed(rules::VideoBoosterController& booster) {
    const bool replaced = ActivateNewBooster();
    if (!boosterSystem_) return;
    for (const auto& live : boosterSystem_->VideoBoosterControllers()) {
        if (live.get() != &booster) continue;
        const auto keep = live;  // the removal drops the list's hold
        boosterSystem_->RemoveVideoBooster(keep);
        // Leaves the loop at once, since the removal changes the list being walked.
        break;
    }
    // The old booster may be destroyed by now, so it is not touched here. With A as the only id,
    // the first draw fails, A is removed, and this second draw can make A again. While other
    // boosters live there is no second try.
    if (!replaced && boosterSystem_->VideoBoosterControllers().empty()) ActivateNewBooster();
}

bool VeskoVideoBoosterService::IsActive(const std::string& templateId) const {
    if (!boosterSystem_) return false;
    for (const auto& booster : boosterSystem_->VideoBoosterControllers()) {
        const auto record = booster ? booster->StaticModel() : nullptr;
        if (record && record->id == templateId) return true;
    }
    return false;
}

}  // namespace salon::game::boosters

/*
 * Builds a booster model from a salon record: the cast shares ownership of the same record, and a
 * null or other kind of record gives null before any model is made.
 */
#include "salon/game/boosters/VideoBoosterModelFactory.h"

namespace salon::game::boosters {

std::shared_ptr<rules::VideoBoosterModel> VideoBoosterModelFactory::Create(
    std::shared_ptr<const rules::VideoBoosterStaticModel> record) {
    auto salonRecord = std::dynamic_pointer_cast<const rules::VeskoVideoBoosterStaticModel>(record);
    if (!salonRecord) return nullptr;
    return std::make_shared<rules::VeskoVideoBoosterModel>(std::move(salonRecord), draw_);
}

}  // namespace salon::game::boosters

#pragma once

#include <memory>
#include <string>

#include "salon/rules/offers/FlashOfferModel.h"

namespace salon::game::offers {

// A zone premium-style offer: the offer's state and the zone that shows it (empty when none).
struct ZonePremiumStyleFlashOfferModel : rules::FlashOfferModel {
    using FlashOfferModel::FlashOfferModel;

    std::string ZoneId;
};

}  // namespace salon::game::offers

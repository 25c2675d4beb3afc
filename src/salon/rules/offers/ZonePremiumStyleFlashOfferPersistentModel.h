#pragma once

#include <string>

#include "salon/rules/offers/FlashOfferPersistentModel.h"

namespace salon::rules {

// The save record of a zone's premium-style offer: the offer's record and the zone it is shown on.
struct ZonePremiumStyleFlashOfferPersistentModel : FlashOfferPersistentModel {
    std::string zoneId;

    template <class V>
    void Describe(V& v) {
        FlashOfferPersistentModel::Describe(v);
        v("zoneId", zoneId);
    }
};

}  // namespace salon::rules

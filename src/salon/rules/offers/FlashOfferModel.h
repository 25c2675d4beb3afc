#pragma once

#include <memory>

#include "salon/rules/offers/FlashOfferStaticModel.h"

namespace salon::rules {

struct FlashOfferModel {
    explicit FlashOfferModel(std::shared_ptr<const FlashOfferStaticModel> staticModel)
        : StaticModel(std::move(staticModel)) {}
    // The game's offer kinds extend it.
    virtual ~FlashOfferModel() = default;
    FlashOfferModel(const FlashOfferModel&) = default;
    FlashOfferModel& operator=(const FlashOfferModel&) = default;

    std::shared_ptr<const FlashOfferStaticModel> StaticModel;  // never null
    int LastActivationTimestamp = 0;                           // real-time seconds; 0: never activated
    bool HasBeenOpened = false;                                // the player has looked at it
};

}  // namespace salon::rules

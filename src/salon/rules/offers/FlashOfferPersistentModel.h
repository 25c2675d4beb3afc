#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace salon::rules {

class FlashOfferController;

// The save record of one offer; the game's offer records may extend it.
struct FlashOfferPersistentModel {
    FlashOfferPersistentModel() = default;
    // Copies the controller's three values; none leaves them unset.
    explicit FlashOfferPersistentModel(const FlashOfferController* controller);
    virtual ~FlashOfferPersistentModel() = default;

    std::string id;
    int lastActivationTimestamp = 0;
    bool hasBeenOpened = false;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("lastActivationTimestamp", lastActivationTimestamp);
        v("hasBeenOpened", hasBeenOpened);
    }
};

// The flash offers member of the save document.
struct FlashOfferSystemPersistentModel {
    nlohmann::ordered_map<std::string, std::shared_ptr<FlashOfferPersistentModel>> flashOffers;

    template <class V>
    void Describe(V& v) {
        v("flashOffers", flashOffers);
    }
};

}  // namespace salon::rules

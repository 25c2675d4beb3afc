#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <string_view>

#include "core/json/JsonConcepts.h"
#include "core/json/JsonFwd.h"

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

// The flash offers member of the save document, by offer id. A zone premium-style offer's record is
// written with its "$type" first. Reading honours that one name only and never resolves a type from the
// text: a record that names any other type, or cannot be read, is left out with an error line while every
// other record loads.
struct FlashOfferSystemPersistentModel {
    static constexpr std::string_view kZonePremiumStyleOfferTag =
        "Brenvik.Vesko.Game.FlashOffer.ZonePremiumStyleFlashOfferPersistentModel, Vesko.Game";

    nlohmann::ordered_map<std::string, std::shared_ptr<FlashOfferPersistentModel>> flashOffers;

    [[nodiscard]] static core::json::Json Write(const FlashOfferSystemPersistentModel& record);
    static void Read(const core::json::Json& in, FlashOfferSystemPersistentModel& record);
};

}  // namespace salon::rules

template <>
struct core::json::JsonAdapter<salon::rules::FlashOfferSystemPersistentModel> {
    static Json Write(const salon::rules::FlashOfferSystemPersistentModel& record);
    static void Read(const Json& in, salon::rules::FlashOfferSystemPersistentModel& record);
};

#pragma once

#include <functional>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <vector>

#include "salon/rules/offers/FlashOfferController.h"

namespace salon::rules {

class IFlashOfferSystem {
  public:
    using OfferMap = nlohmann::ordered_map<std::string, std::shared_ptr<FlashOfferController>>;
    using Filter = std::function<bool(const FlashOfferController&)>;

    virtual ~IFlashOfferSystem() = default;
    [[nodiscard]] virtual const OfferMap& Offers() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Deactivates the active offers whose time is up; never activates.
    virtual void Tick(float deltaTime) = 0;
    // Lists the active offers and activates those that can become available.
    virtual void Refresh() = 0;
    [[nodiscard]] virtual std::shared_ptr<FlashOfferController> Find(const std::string& id) const = 0;
    [[nodiscard]] virtual std::vector<std::shared_ptr<FlashOfferController>> Find(
        const Filter& filter) const = 0;
    [[nodiscard]] virtual std::shared_ptr<FlashOfferController> FindFirst(const Filter& filter) const = 0;
};

class IFlashOfferPersistenceService {
  public:
    virtual ~IFlashOfferPersistenceService() = default;
    [[nodiscard]] virtual FlashOfferSystemPersistentModel GeneratePersistentData() const = 0;
    // Nothing for none; entries naming no offer are dropped; then the offers are refreshed.
    virtual void LoadPersistentData(const FlashOfferSystemPersistentModel* record) = 0;
};

}  // namespace salon::rules

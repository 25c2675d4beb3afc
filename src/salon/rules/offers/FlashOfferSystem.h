/*
 * Declares the offer system, which holds the controllers by id, and the service that saves and
 * loads their state. The service knows only the system's interface and works through its offer
 * map, Find and Refresh. Initialize has to come before loading a save, since saved entries are
 * matched against existing controllers.
 */
#pragma once

#include <memory>
#include <vector>

#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/offers/Secondary/IFlashOfferControllerFactory.h"
#include "salon/rules/offers/Secondary/IFlashOfferModelFactory.h"
#include "salon/rules/offers/Secondary/IFlashOfferStaticModelsService.h"

namespace salon::rules {

// One controller per offer of the game data the game handles.
class FlashOfferSystem : public IFlashOfferSystem {
  public:
    FlashOfferSystem(std::shared_ptr<Secondary::IFlashOfferStaticModelsService> staticModels,
                     std::shared_ptr<Secondary::IFlashOfferModelFactory> modelFactory,
                     std::shared_ptr<Secondary::IFlashOfferControllerFactory> controllerFactory);

    // Gives out the live map, which Initialize and Dispose empty, so do not loop over it across
    // those calls.
    [[nodiscard]] const OfferMap& Offers() const override { return offers_; }
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void Refresh() override;
    [[nodiscard]] std::shared_ptr<FlashOfferController> Find(const std::string& id) const override;
    [[nodiscard]] std::vector<std::shared_ptr<FlashOfferController>> Find(
        const Filter& filter) const override;
    [[nodiscard]] std::shared_ptr<FlashOfferController> FindFirst(const Filter& filter) const override;

  private:
    [[nodiscard]] bool IsListedActive(const std::shared_ptr<FlashOfferController>& offer) const;

    std::shared_ptr<Secondary::IFlashOfferStaticModelsService> staticModels_;
    std::shared_ptr<Secondary::IFlashOfferModelFactory> modelFactory_;
    std::shared_ptr<Secondary::IFlashOfferControllerFactory> controllerFactory_;
    // Filled by Initialize; a null controller is never stored, so the loops use the entries
    // unchecked.
    OfferMap offers_;
    // Listed by Refresh and taken out by Tick at the end of their time; a claimed offer stays
    // until then.
    std::vector<std::shared_ptr<FlashOfferController>> activeOffers_;
    // Working list, filled and emptied within one Tick.
    std::vector<std::shared_ptr<FlashOfferController>> offersToDeactivate_;
};

class FlashOfferPersistenceService : public IFlashOfferPersistenceService {
  public:
    explicit FlashOfferPersistenceService(std::shared_ptr<IFlashOfferSystem> system)
        : system_(std::move(system)) {}

    [[nodiscard]] FlashOfferSystemPersistentModel GeneratePersistentData() const override;
    void LoadPersistentData(const FlashOfferSystemPersistentModel* record) override;

  private:
    std::shared_ptr<IFlashOfferSystem> system_;
};

}  // namespace salon::rules

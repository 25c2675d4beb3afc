/*
 * Builds each person as a plain PeopleController over the given model and one shared set of
 * services.
 */
#pragma once

#include <memory>

#include "modules/people/PeopleController.h"
#include "modules/people/Secondary/IPeopleControllerFactory.h"

namespace modules::people {

// Module controllers over the given services.
class PeopleControllerDefaultFactory : public Secondary::IPeopleControllerFactory {
  public:
    explicit PeopleControllerDefaultFactory(PeopleController::Services services)
        : services_(std::move(services)) {}

    [[nodiscard]] std::shared_ptr<PeopleController> CreateController(
        std::unique_ptr<PeopleModel> model) override {
        // The services are copied, not moved, so later calls still have them; the copies point to
        // the same pool and walk system.
        return std::make_shared<PeopleController>(std::move(model), services_);
    }

  private:
    PeopleController::Services services_;
};

}  // namespace modules::people

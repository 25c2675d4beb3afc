/*
 * Keeps a container handle and the shared people services together, so that CreateController needs
 * only the model from its caller.
 */
#pragma once

#include <memory>

#include "modules/people/PeopleController.h"
#include "modules/people/Secondary/IPeopleControllerFactory.h"
#include "platform/di/ContainerHandle.h"

namespace salon::rules {

// The salon's person controllers by the record's people type, injected from the container.
class VeskoPeopleControllerFactory : public modules::people::Secondary::IPeopleControllerFactory {
  public:
    // Both arguments are taken by value and moved into the fields, so the factory keeps its own
    // handle and services.
    VeskoPeopleControllerFactory(platform::ContainerHandle container,
                                 modules::people::PeopleController::Services services)
        : container_(std::move(container)), services_(std::move(services)) {}

    // Takes the model by unique_ptr, so the caller gives up ownership with the call.
    [[nodiscard]] std::shared_ptr<modules::people::PeopleController> CreateController(
        std::unique_ptr<modules::people::PeopleModel> model) override;

  private:
    platform::ContainerHandle container_;
    modules::people::PeopleController::Services services_;
};

}  // namespace salon::rules

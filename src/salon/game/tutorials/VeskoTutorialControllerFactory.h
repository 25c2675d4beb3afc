#pragma once

#include <memory>
#include <string>

#include "modules/tutorials/TutorialController.h"

namespace platform {
class DiContainer;
}

namespace salon::game::tutorials {

// Makes the controller class of a tutorial id over its view, injected by the container; none for an id
// that names no tutorial.
class VeskoTutorialControllerFactory {
  public:
    [[nodiscard]] static std::shared_ptr<modules::tutorials::TutorialController> Create(
        platform::DiContainer& container, const std::string& id,
        std::shared_ptr<modules::tutorials::Secondary::ITutorialView> view);
};

}  // namespace salon::game::tutorials

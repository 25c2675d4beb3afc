#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/fsm/MachineDefinition.h"

namespace platform::fsm {

class ActionRegistry;
class Variables;

// Checks a machine document (format: MachineLibrary) and turns it into a definition. On any problem it
// answers none with `error` naming the item, and leaves `globals` as it was; on success the globals the
// document declares and `globals` lacks are added.
class MachineFileReader {
  public:
    static std::shared_ptr<const MachineDefinition> Read(const nlohmann::ordered_json& document,
                                                         const std::string& source,
                                                         const ActionRegistry& actions, Variables& globals,
                                                         std::string& error);
};

}  // namespace platform::fsm

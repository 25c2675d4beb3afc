/*
 * Registers the two state machine wrappers with the component registry, each with a callback that
 * copies its JSON fields into the component.
 */
#include "core/fsm/FsmWrapperComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/fsm/AsyncLoadedFsm.h"
#include "core/fsm/Fsm.h"
#include "platform/scenes/ComponentRegistry.h"

namespace core::fsm {
namespace {

using Json = platform::ComponentRegistry::Json;

// An absent field or one of another type leaves the value alone without a message: a numeric 1 is
// not a boolean, so the default of true stays.
void ReadManualUpdate(FsmNode& node, const Json& fields) {
    if (const auto it = fields.find("isManualUpdate"); it != fields.end() && it->is_boolean()) {
        node.isManualUpdate = it->get<bool>();
    }
}

// The target keeps its text when the key is absent or holds something other than a string, null
// included.
void ReadText(std::string& into, const Json& fields, const char* key) {
    if (const auto it = fields.find(key); it != fields.end() && it->is_string())
        into = it->get<std::string>();
}

}  // namespace

void RegisterFsmWrapperComponents(platform::ComponentRegistry& registry) {
    registry.Register<Fsm>("Fsm", [](Fsm& fsm, const Json& fields, const platform::ReferenceResolver&) {
        ReadManualUpdate(fsm, fields);
    });
    registry.Register<AsyncLoadedFsm>(
        "AsyncLoadedFsm", [](AsyncLoadedFsm& fsm, const Json& fields, const platform::ReferenceResolver&) {
            ReadManualUpdate(fsm, fields);
            ReadText(fsm.folderPath, fields, "folderPath");
            ReadText(fsm.prefix, fields, "prefix");
        });
}

}  // namespace core::fsm

#pragma once

#include <string_view>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace salon::game::root {

// Depth first from `root` itself, children in child order; the first object with that name wins.
[[nodiscard]] platform::Ref<platform::GameObject> FindNamedChild(const platform::GameObject& root,
                                                                 std::string_view name);

// Activates or deactivates each named object under `root`; a name that finds nothing is logged as
// "Unable to find object with name <name> under <root>" when `logMissing`, and skipped.
void SetNamedChildrenActive(const platform::GameObject& root, const std::vector<std::string>& names,
                            bool active, bool logMissing);

}  // namespace salon::game::root

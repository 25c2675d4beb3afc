#pragma once

#include <vector>

#include "platform/objects/Ref.h"
#include "salon/rules/vfx/Vfx.h"

namespace salon::rules {

// The authored effect templates, one per type.
struct VfxSettings {
    std::vector<platform::Ref<Vfx>> effects;
};

}  // namespace salon::rules

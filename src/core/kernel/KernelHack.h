#pragma once

#include <memory>
#include <string>

#include "platform/objects/Cloneable.h"

namespace core::kernel {

class KernelSettings;

// Holds a reference to the kernel settings asset in a scene; does nothing else.
class KernelHack : public platform::Cloneable<KernelHack> {
  public:
    std::shared_ptr<KernelSettings> settings;

    [[nodiscard]] std::string TypeName() const override { return "KernelHack"; }
};

}  // namespace core::kernel

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"

namespace core::kernel {

class KernelSettings;

// Holds a reference to the kernel settings asset in a scene; does nothing else.
class KernelHack : public platform::Cloneable<KernelHack> {
  public:
    std::shared_ptr<KernelSettings> settings;

    static constexpr std::string_view kTypeName = "KernelHack";
    template <class V>
    void Describe(V& v) {
        v("settings", settings);
    }
};

}  // namespace core::kernel

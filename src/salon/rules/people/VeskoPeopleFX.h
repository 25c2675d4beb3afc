#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace salon::rules {

// Inside a person template: the object holding the person's effects.
class VeskoPeopleFX : public platform::Cloneable<VeskoPeopleFX> {
  public:
    platform::Ref<platform::GameObject> fxRoot;

    void SetFxRootEnable(bool enable) {
        if (auto* root = fxRoot.Get()) root->SetActive(enable);
    }

    static constexpr std::string_view kTypeName = "VeskoPeopleFX";
    template <class V>
    void Describe(V& v) {
        v("fxRoot", fxRoot);
    }
};

}  // namespace salon::rules

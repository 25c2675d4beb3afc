#pragma once

#include <string>

#include "core/mvc/GenericPooledController.h"
#include "platform/objects/Ref.h"

namespace core::mvc {

// One row of PooledByTypeController: the pool serving models of a type name.
struct PoolByTypeNode {
    std::string Type;
    platform::Ref<GenericPooledController> Pool;

    template <class V>
    void Describe(V& v) {
        v("Type", Type);
        v("Pool", Pool);
    }
};

}  // namespace core::mvc

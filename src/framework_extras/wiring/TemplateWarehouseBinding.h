#pragma once

#include "data/gamedata/IWarehouse.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::wiring {

// One registry under its interface and its own type, made with the container.
template <class Warehouse, class Model>
void BindWarehouse(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<Warehouse, data::gamedata::IWarehouse<Model>>().AsSingle().NonLazy();
}

}  // namespace framework_extras::wiring

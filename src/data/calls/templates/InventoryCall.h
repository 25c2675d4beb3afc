#pragma once

#include <string>
#include <utility>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// The shared part of the inventory calls: the live state, the reply's message and inventory id, and the
// two parameters every inventory request names.
class InventoryCall : public server::CallSessionAtCreation {
  public:
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::string message;
    std::string inventoryId;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        dynamicData.Resolve(container);
    }

    void SetSourceInventoryId(std::string value) { AddParameter("dynamicInventoryId", std::move(value)); }
    void SetTime(int value) { AddParameter("time", std::to_string(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("dynamicData", dynamicData);
        v("message", message);
        v("inventoryId", inventoryId);
    }
};

}  // namespace data::calls::templates

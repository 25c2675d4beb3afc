#pragma once

#include <string>
#include <utility>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// "Item/Craft": crafts an item into an inventory. No installer binds its factory.
class CallCraftItem : public server::CallWithReply<CallCraftItem, server::CallSessionAtCreation> {
  public:
    server::LiveModel<account::UserModel> model;
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::string message;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        model.Resolve(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() {
        set_command("Item/Craft");
        AddCurrentSession();
    }

    void SetTime(int value) { AddParameter("Time", std::to_string(value)); }
    void SetDynamicId(std::string value) { AddParameter("dynamic_id", std::move(value)); }
    void SetStaticItemId(std::string value) { AddParameter("item", std::move(value)); }
    void SetQuantity(int value) { AddParameter<int>("quantity", value); }
    void SetTargetInventory(std::string value) { AddParameter("craft_inventory", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("model", model);
        v("dynamicData", dynamicData);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallCraftItem> {};
};

}  // namespace data::calls::templates

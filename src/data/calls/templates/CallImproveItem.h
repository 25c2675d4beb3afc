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

// "/ItemService/ImproveItem": improves an item. No installer binds its factory.
class CallImproveItem : public server::CallWithReply<CallImproveItem, server::CallSessionAtCreation> {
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
        set_command("/ItemService/ImproveItem");
        AddCurrentSession();
    }

    void SetTime(int value) { AddParameter("Time", std::to_string(value)); }
    void SetDynamicItemId(std::string value) { AddParameter("Id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("model", model);
        v("dynamicData", dynamicData);
        v("message", message);
    }

    class Factory : public server::CallCreator<CallImproveItem> {};
};

}  // namespace data::calls::templates

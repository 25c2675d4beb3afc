#pragma once

#include <string>
#include <utility>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "Progress/Set": stores the level reached in a chapter of the framework's own tutorial.
class CallProgressSet : public server::CallWithReply<CallProgressSet, server::CallSessionBinded> {
  public:
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionBinded::Inject(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() { set_command("Progress/Set"); }

    void SetChapter(std::string value) { AddParameter("chapter", std::move(value)); }
    void SetCurrentLevel(int value) { AddParameter<int>("current_level", value); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("dynamicData", dynamicData);
    }

    class Factory : public server::CallCreator<CallProgressSet> {};
};

}  // namespace data::calls

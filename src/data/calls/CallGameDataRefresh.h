#pragma once

#include <string>
#include <utility>

#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls {

// "GameData/Refresh": asks the server for the whole static game data, which the reply's "gameData" fills
// in place. The login sends it when no other source of the document serves.
class CallGameDataRefresh : public server::CallWithReply<CallGameDataRefresh, server::CallSessionAtCreation> {
  public:
    server::LiveModel<gamedata::IGameStaticModel> gameData;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        gameData.Resolve(container);
    }
    void OnInjected() {
        set_command("GameData/Refresh");
        AddCurrentSession();
    }

    void SetIdUser(std::string value) { AddParameter("id_user", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("gameData", gameData);
    }

    class Factory : public server::CallCreator<CallGameDataRefresh> {};
};

}  // namespace data::calls

#pragma once

#include <string>
#include <utility>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallSessionAtCreation.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace data::calls::templates {

// "/CharacterService/EvolveCharacter": evolves a character into its evolution target.
class CallCharacterEvolve : public server::CallWithReply<CallCharacterEvolve, server::CallSessionAtCreation> {
  public:
    server::LiveModel<gamedata::IGameDynamicModel> dynamicData;
    std::string message;
    std::string id;

    void Inject(platform::DiContainer& container) {
        server::CallSessionAtCreation::Inject(container);
        dynamicData.Resolve(container);
    }
    void OnInjected() {
        set_command("/CharacterService/EvolveCharacter");
        AddCurrentSession();
    }

    void SetTime(int value) { AddParameter("time", std::to_string(value)); }
    void SetId(std::string value) { AddParameter("id", std::move(value)); }

    template <class V>
    void Describe(V& v) {
        CallBase::Describe(v);
        v("dynamicData", dynamicData);
        v("message", message);
        v("id", id);
    }

    class Factory : public server::CallCreator<CallCharacterEvolve> {};
};

}  // namespace data::calls::templates

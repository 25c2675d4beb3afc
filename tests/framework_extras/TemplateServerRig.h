#pragma once

// The scripted server rig of the data tests, closed the way a template game that plays clans is: its player
// state carries clan records, its JSON service reads clan members through the clan converter, and the clan
// and friends installers' bindings are in the container.

#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonSystem.h"
#include "data/ServerLayerRig.h"
#include "data/calls/friends/CallFriends.h"
#include "data/calls/friends/CallInvite.h"
#include "data/gamedata/DataWarehouse.h"
#include "data/gamedata/ReplyTables.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/gamedata/TemplateGameStaticModel.h"
#include "data/server/LiveModel.h"
#include "data/server/LiveModelJson.h"
#include "data/template_runtime/Character.h"
#include "framework_extras/clans/ClanMember.h"
#include "framework_extras/clans/ClanMemberJsonCreationConverter.h"
#include "framework_extras/clans/IClansContainer.h"
#include "framework_extras/wiring/DiClanSystemInstaller.h"

namespace templatetest {

// A player state that offers the clans its replies bring ("clans", merged in place).
class ClanPlayerState : public data::gamedata::TemplateGameDynamicModel,
                        public framework_extras::clans::IClansContainer {
  public:
    data::gamedata::MergeTable<std::shared_ptr<framework_extras::clans::ClanDynamicModel>> clans;

    void UseJsonSystem(std::shared_ptr<const core::json::IJsonSystem> json) override {
        data::gamedata::TemplateGameDynamicModel::UseJsonSystem(json);
        clans.UseJsonSystem(json);
    }
    template <class V>
    void Describe(V& v) {
        data::gamedata::TemplateGameDynamicModel::Describe(v);
        v("clans", clans);
    }

    [[nodiscard]] std::vector<std::string> Clans() const override {
        std::vector<std::string> ids;
        for (const auto& [id, clan] : clans) ids.push_back(id);
        return ids;
    }
    [[nodiscard]] std::shared_ptr<framework_extras::clans::ClanDynamicModel> GetClan(
        const std::string& id) const override {
        const auto it = clans.find(id);
        return it == clans.end() ? nullptr : it->second;
    }
};

class CharacterWarehouse : public data::gamedata::DataWarehouse<data::template_runtime::Character> {
  public:
    CharacterWarehouse() = default;
};

inline std::shared_ptr<core::json::JsonSystem> ClanJsonSystem() {
    return std::make_shared<core::json::JsonSystem>(
        std::make_shared<framework_extras::clans::ClanMemberJsonCreationConverter>(
            [] { return std::make_shared<framework_extras::clans::ClanMember>(); }));
}

inline void BindTemplateGame(platform::DiContainer& c) {
    using namespace data::gamedata;
    c.BindInterfacesAndSelfTo<TemplateGameStaticModel, IGameStaticModel>()
        .FromMethod(data::server::MakeLiveModel<TemplateGameStaticModel, IGameStaticModel>)
        .AsSingle()
        .NonLazy();
    c.BindInterfacesAndSelfTo<ClanPlayerState, TemplateGameDynamicModel, IGameDynamicModel>()
        .FromMethod(data::server::MakeLiveModel<ClanPlayerState, IGameDynamicModel>)
        .AsSingle()
        .NonLazy();
    c.BindInterfacesAndSelfTo<CharacterWarehouse, IWarehouse<data::template_runtime::Character>>().AsSingle();
    framework_extras::wiring::DiClanSystemInstaller clans;
    c.Install(clans);
    namespace f = data::calls::friends;
    c.Bind<f::CallInvite::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallAccept::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallCancel::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallRefresh::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallRemove::Factory>().AsSingle().NonLazy();
    c.Bind<f::CallSendGift::Factory>().AsSingle().NonLazy();
}

inline servertest::ServerLayerRig::Options TemplateGameOptions(
    std::function<void(platform::DiContainer&)> more = {}) {
    servertest::ServerLayerRig::Options options;
    options.bindGameData = false;
    options.json = ClanJsonSystem();
    options.bind = [more](platform::DiContainer& c) {
        BindTemplateGame(c);
        if (more) more(c);
    };
    return options;
}

// The request parameters of one sent request, without the call engine's envelope.
inline nlohmann::ordered_json WithoutEnvelope(nlohmann::ordered_json sent) {
    for (const char* key : {"version", "protocol_version", "os", "time_zone_diff"}) sent.erase(key);
    return sent;
}

}  // namespace templatetest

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

// The JSON service of a game that plays clans: it reads clan members through the clan converter.
std::shared_ptr<core::json::JsonSystem> ClanJsonSystem();

// The template game's models, the clan installer and the friends calls' factories.
void BindTemplateGame(platform::DiContainer& c);

// Rig options closed as a template game that plays clans; `more` binds after the template game.
servertest::ServerLayerRig::Options TemplateGameOptions(
    std::function<void(platform::DiContainer&)> more = {});

// The request parameters of one sent request, without the call engine's envelope.
nlohmann::ordered_json WithoutEnvelope(nlohmann::ordered_json sent);

}  // namespace templatetest

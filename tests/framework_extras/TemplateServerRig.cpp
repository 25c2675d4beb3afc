/*
 * Prepares the server layer rig for a template game and trims captured requests for comparison.
 * TemplateGameOptions switches off the rig's own game data, supplies a JSON system that can create
 * clan members, and binds the template models, clan system and friends calls, followed by the
 * caller's extras.
 */
#include "framework_extras/TemplateServerRig.h"

// The clan player state reads and writes its clan table.
#include "data/gamedata/ReplyTablesJson.h"

namespace templatetest {

std::shared_ptr<core::json::JsonSystem> ClanJsonSystem() {
    return std::make_shared<core::json::JsonSystem>(
        std::make_shared<framework_extras::clans::ClanMemberJsonCreationConverter>(
            [] { return std::make_shared<framework_extras::clans::ClanMember>(); }));
}

void BindTemplateGame(platform::DiContainer& c) {
    using namespace data::gamedata;
    c.BindInterfacesAndSelfTo<TemplateGameStaticModel, IGameStaticModel>()
        .FromMethod(data::server::MakeLiveModel<TemplateGameStaticModel, IGameStaticModel>)
        .AsSingle()
        .NonLazy();
    // One object answers to all three types, so clan code and general game code see the same
    // player state.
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

servertest::ServerLayerRig::Options TemplateGameOptions(std::function<void(platform::DiContainer&)> more) {
    servertest::ServerLayerRig::Options options;
    options.bindGameData = false;
    options.json = ClanJsonSystem();
    // The extras are copied into the lambda, which runs after this function has returned. They may
    // be empty, and they come last so that they can build on the template bindings.
    options.bind = [more](platform::DiContainer& c) {
        BindTemplateGame(c);
        if (more) more(c);
    };
    return options;
}

nlohmann::ordered_json WithoutEnvelope(nlohmann::ordered_json sent) {
    // Works on its own copy, and erasing a key that is absent does nothing. The remaining keys
    // keep their order.
    for (const char* key : {"version", "protocol_version", "os", "time_zone_diff"}) sent.erase(key);
    return sent;
}

}  // namespace templatetest

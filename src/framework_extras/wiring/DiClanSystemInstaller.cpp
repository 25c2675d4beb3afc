#include "framework_extras/wiring/DiClanSystemInstaller.h"

#include <memory>

#include "framework_extras/clans/Clan.h"
#include "framework_extras/clans/ClanCalls.h"
#include "framework_extras/clans/ClanMember.h"
#include "framework_extras/clans/ClanMemberJsonCreationConverter.h"
#include "framework_extras/clans/ClanSystem.h"
#include "framework_extras/clans/ClanWarehouse.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::clans {

void DiClanSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<IClan>().FromMethod([](platform::DiContainer& c) -> std::shared_ptr<IClan> {
        auto clan = std::make_shared<Clan>();
        c.Inject(clan);
        return clan;
    });
    container.BindFactory<IClanMember>().FromMethod(
        [](platform::DiContainer& c) -> std::shared_ptr<IClanMember> {
            auto member = std::make_shared<ClanMember>();
            c.Inject(member);
            return member;
        });
    container
        .BindInterfacesAndSelfTo<ClanMemberJsonCreationConverter, core::json::IJsonCreationConverterBase>()
        .FromMethod([](platform::DiContainer&) {
            return std::make_shared<ClanMemberJsonCreationConverter>(
                [] { return std::make_shared<ClanMember>(); });
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<ClanWarehouse, data::gamedata::IWarehouse<IClan>>().AsSingle();
    // Created and initialised with the container; it takes the template's services on first use.
    container.BindInterfacesAndSelfTo<ClanSystem, IClanSystem>().AsSingle();
    // Made when the clan system first sends a call, so a container without the call registry stays quiet.
    container.Bind<CallCreateClan::Factory>().AsSingle();
    container.Bind<CallJoinClan::Factory>().AsSingle();
    container.Bind<CallFindClan::Factory>().AsSingle();
    container.Bind<CallFindClanSuggestions::Factory>().AsSingle();
    container.Bind<CallGetClanInfo::Factory>().AsSingle();
    container.Bind<CallKickPlayerFromClan::Factory>().AsSingle();
    container.Bind<CallLeaveClan::Factory>().AsSingle();
    container.Bind<CallUpdateClanDetails::Factory>().AsSingle();
}

}  // namespace framework_extras::clans

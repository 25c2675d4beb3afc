/*
 * Binds the clan feature in one container: factories for clans and members, the JSON converter for
 * members, the clan warehouse, the clan system and one factory for each kind of clan call. The
 * order of the bindings carries no data between them; the objects are made later by the container.
 */
#include "framework_extras/wiring/DiClanSystemInstaller.h"

#include <memory>

#include "framework_extras/clans/Clan.h"
#include "framework_extras/clans/ClanCalls.h"
#include "framework_extras/clans/ClanMember.h"
#include "framework_extras/clans/ClanMemberJsonCreationConverter.h"
#include "framework_extras/clans/ClanSystem.h"
#include "framework_extras/clans/ClanWarehouse.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::wiring {

void DiClanSystemInstaller::InstallBindings(platform::DiContainer& container) {
    // Callers ask for the interface and get a Clan. It is built by hand, so it must be passed
    // through Inject before it is returned; the lambda names its return type because make_shared
    // yields a pointer to the concrete class.
    container.BindFactory<clans::IClan>().FromMethod(
        [](platform::DiContainer& c) -> std::shared_ptr<clans::IClan> {
            auto clan = std::make_shared<clans::Clan>();
            c.Inject(clan);
            return clan;
        });
    container.BindFactory<clans::IClanMember>().FromMethod(
        [](platform::DiContainer& c) -> std::shared_ptr<clans::IClanMember> {
            auto member = std::make_shared<clans::ClanMember>();
            c.Inject(member);
            return member;
        });
    container
        .BindInterfacesAndSelfTo<clans::ClanMemberJsonCreationConverter,
                                 core::json::IJsonCreationConverterBase>()
        .FromMethod([](platform::DiContainer&) {
            // The converter gets its own maker, which returns a bare ClanMember without the Inject
            // step of the member factory above.
            return std::make_shared<clans::ClanMemberJsonCreationConverter>(
                [] { return std::make_shared<clans::ClanMember>(); });
        })
        .AsSingle();
    // Code asking for the clan warehouse interface and code asking for ClanWarehouse share one
    // instance, and so see the same clans.
    container.BindInterfacesAndSelfTo<clans::ClanWarehouse, data::gamedata::IWarehouse<clans::IClan>>()
        .AsSingle();
    // Created and initialised with the container; it takes the template's services on first use.
    container.BindInterfacesAndSelfTo<clans::ClanSystem, clans::IClanSystem>().AsSingle();
    // Made when the clan system first sends a call, so a container without the call registry stays quiet.
    container.Bind<clans::CallCreateClan::Factory>().AsSingle();
    container.Bind<clans::CallJoinClan::Factory>().AsSingle();
    container.Bind<clans::CallFindClan::Factory>().AsSingle();
    container.Bind<clans::CallFindClanSuggestions::Factory>().AsSingle();
    container.Bind<clans::CallGetClanInfo::Factory>().AsSingle();
    container.Bind<clans::CallKickPlayerFromClan::Factory>().AsSingle();
    container.Bind<clans::CallLeaveClan::Factory>().AsSingle();
    container.Bind<clans::CallUpdateClanDetails::Factory>().AsSingle();
}

}  // namespace framework_extras::wiring

/*
 * Registers one shared converter through which the JSON service creates clan members.
 */
#include "framework_extras/clans/DiClanSystemInstaller.h"

#include <memory>

#include "framework_extras/clans/ClanMember.h"
#include "framework_extras/clans/ClanMemberJsonCreationConverter.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::clans {

void DiClanSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container
        .BindInterfacesAndSelfTo<ClanMemberJsonCreationConverter, core::json::IJsonCreationConverterBase>()
        .FromMethod([](platform::DiContainer&) {
            // Although the converter is a single instance, the inner lambda makes a new ClanMember
            // on each call, so no two calls share a record.
            return std::make_shared<ClanMemberJsonCreationConverter>(
                [] { return std::make_shared<ClanMember>(); });
        })
        .AsSingle();
}

}  // namespace framework_extras::clans

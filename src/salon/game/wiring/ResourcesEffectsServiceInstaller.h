/*
 * Declares an installer that carries its own data: a reference to the effects service, exposed
 * under a text name through Describe, which InstallBindings later binds.
 */
#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/game/economy/ResourcesEffectsService.h"

namespace salon::game::wiring {

// Binds IResourcesEffectsService to the scene's effects service ("effectsService").
class ResourcesEffectsServiceInstaller : public platform::Cloneable<ResourcesEffectsServiceInstaller>,
                                         public platform::Installer {
  public:
    platform::Ref<economy::ResourcesEffectsService> effectsService;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "ResourcesEffectsServiceInstaller";
    // The field is passed by non-const reference, so a visitor can fill it as well as read it. The
    // string is its outside name and does not follow a rename of the member.
    template <class V>
    void Describe(V& v) {
        v("effectsService", effectsService);
    }
};

}  // namespace salon::game::wiring

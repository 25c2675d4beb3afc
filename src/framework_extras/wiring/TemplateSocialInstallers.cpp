/*
 * Binds the inbox system and the friends system, the latter with the calls it can be used with.
 * Both systems are single and NonLazy, so they do not wait for something to ask for them.
 */
#include "data/calls/friends/CallFriends.h"
#include "data/calls/friends/CallInvite.h"
#include "framework_extras/systems/CoreInBoxSystem.h"
#include "framework_extras/systems/FriendsSystem.h"
#include "framework_extras/wiring/TemplateInstallers.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::wiring {

void DIInboxSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container.Bind<systems::CoreInBoxSystem>().AsSingle().NonLazy();
}

void DIFriendSystemInstaller::InstallBindings(platform::DiContainer& container) {
    namespace f = data::calls::friends;
    container.Bind<systems::FriendsSystem>().AsSingle().NonLazy();
    // Transient, so one call object is not shared between requests: two invitations resolved in
    // turn are two separate CallInvite objects.
    container.Bind<f::CallInvite>().AsTransient();
    container.Bind<f::CallAccept>().AsTransient();
    container.Bind<f::CallRemove>().AsTransient();
    container.Bind<f::CallRefresh>().AsTransient();
    // The factories, unlike the calls, are single: one shared factory per kind of call serves the
    // whole container.
    container.Bind<f::CallInvite::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallAccept::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallRemove::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallCancel::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallRefresh::Factory>().AsSingle().NonLazy();
    container.Bind<f::CallSendGift::Factory>().AsSingle().NonLazy();
}

}  // namespace framework_extras::wiring

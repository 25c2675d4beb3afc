/*
 * Fills a container with one binding per outside service, each pairing a concrete class with the
 * interface that the game asks for. The bindings do not refer to one another, and the installer
 * keeps no state of its own.
 */
#include "platform/wiring/DIOutsideServicesInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/outside/RecordingAdsIntegrationSdk.h"
#include "platform/outside/RecordingAttributionSdk.h"
#include "platform/outside/RecordingMessagingAnalyticsSdk.h"
#include "platform/outside/RecordingProductAnalyticsSdk.h"
#include "platform/outside/RecordingSocialSdk.h"
#include "platform/outside/ScriptedAchievementsSdk.h"
#include "platform/outside/ScriptedAdNetworkSdk.h"
#include "platform/outside/ScriptedConsentSdk.h"
#include "platform/outside/ScriptedGamesServiceSdk.h"
#include "platform/outside/ScriptedSocialPlatformSdk.h"
#include "platform/outside/ScriptedStoreSdk.h"

namespace platform::wiring {

// In each pair the concrete class comes first and the interface second. ScriptedStoreSdk, for
// example, is reached both as itself and as IStoreSdk, and AsSingle makes both lead to one object,
// so what the game does through the interface shows on the concrete type. To swap an
// implementation, change the first argument and its include; code that resolves the old concrete
// type must change with it.
void DIOutsideServicesInstaller::InstallBindings(DiContainer& container) {
    container.BindInterfacesAndSelfTo<outside::RecordingProductAnalyticsSdk, outside::IProductAnalyticsSdk>()
        .AsSingle();
    container
        .BindInterfacesAndSelfTo<outside::RecordingMessagingAnalyticsSdk, outside::IMessagingAnalyticsSdk>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<outside::ScriptedConsentSdk, outside::IConsentSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<outside::RecordingSocialSdk, outside::ISocialSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<outside::RecordingAttributionSdk, outside::IAttributionSdk>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<outside::ScriptedGamesServiceSdk, outside::IGamesServiceSdk>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<outside::ScriptedSocialPlatformSdk, outside::ISocialPlatformSdk>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<outside::ScriptedAchievementsSdk, outside::IAchievementsSdk>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<outside::RecordingAdsIntegrationSdk, outside::IAdsIntegrationSdk>()
        .AsSingle();
    container.BindInterfacesAndSelfTo<outside::ScriptedStoreSdk, outside::IStoreSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<outside::ScriptedAdNetworkSdk, outside::IAdNetworkSdk>().AsSingle();
}

}  // namespace platform::wiring

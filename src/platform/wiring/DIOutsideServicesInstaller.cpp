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

namespace platform::outside {

void DIOutsideServicesInstaller::InstallBindings(DiContainer& container) {
    container.BindInterfacesAndSelfTo<RecordingProductAnalyticsSdk, IProductAnalyticsSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<RecordingMessagingAnalyticsSdk, IMessagingAnalyticsSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<ScriptedConsentSdk, IConsentSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<RecordingSocialSdk, ISocialSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<RecordingAttributionSdk, IAttributionSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<ScriptedGamesServiceSdk, IGamesServiceSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<ScriptedSocialPlatformSdk, ISocialPlatformSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<ScriptedAchievementsSdk, IAchievementsSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<RecordingAdsIntegrationSdk, IAdsIntegrationSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<ScriptedStoreSdk, IStoreSdk>().AsSingle();
    container.BindInterfacesAndSelfTo<ScriptedAdNetworkSdk, IAdNetworkSdk>().AsSingle();
}

}  // namespace platform::outside

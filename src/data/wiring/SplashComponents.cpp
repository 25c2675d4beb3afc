/*
 * Makes the splash types known to the scene component registry, none of them with a configure step
 * of its own.
 */
#include "data/wiring/SplashComponents.h"

#include "core/ui/ButtonBase.h"
#include "core/ui/NewVersionPopup.h"
#include "data/splash/LoginErrorPopup.h"
#include "data/splash/SplashScreen.h"
#include "data/splash/TaskHideSplashScreen.h"
#include "data/splash/TaskRefreshSplashScreen.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace data::wiring {

void RegisterSplashComponents(platform::ComponentRegistry& registry) {
    // Scenes refer to these types by name, so a new splash component needs its own line here.
    registry.Register<splash::SplashScreen>();
    registry.Register<splash::LoginErrorPopup>();
    registry.Register<splash::TaskRefreshSplashScreen>();
    registry.Register<splash::TaskHideSplashScreen>();
}

}  // namespace data::wiring

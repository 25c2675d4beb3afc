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

namespace data::splash {

void RegisterSplashComponents(platform::ComponentRegistry& registry) {
    registry.Register<SplashScreen>();
    registry.Register<LoginErrorPopup>();
    registry.Register<TaskRefreshSplashScreen>();
    registry.Register<TaskHideSplashScreen>();
}

}  // namespace data::splash

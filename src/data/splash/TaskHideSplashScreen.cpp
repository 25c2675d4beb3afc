#include "data/splash/TaskHideSplashScreen.h"

#include "data/splash/SplashScreen.h"
#include "platform/objects/World.h"

namespace data::splash {

void TaskHideSplashScreen::DoStart() { (void)StartRoutine(HideThenComplete()); }

platform::Routine TaskHideSplashScreen::HideThenComplete() {
    const auto* world = GetWorld();
    platform::Ref<core::ui::LoadingScreen> splash = splashScreen;
    if (!splash && world) splash = world->FindObjectOfType<SplashScreen>();
    if (splash) {
        // A show still under way would refuse the hide; the hide follows it.
        while (splash && splash->IsTransitioning) co_await platform::NextFrame{};
        if (const auto live = splash.Get()) (void)live->Hide();
    }
    co_await platform::WaitForSeconds(kSecondsAfterHide);
    Complete();
}

}  // namespace data::splash

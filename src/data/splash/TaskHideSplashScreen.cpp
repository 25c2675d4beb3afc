#include "data/splash/TaskHideSplashScreen.h"

#include "data/splash/SplashScreen.h"
#include "platform/objects/World.h"

namespace data::splash {

void TaskHideSplashScreen::DoStart() { (void)StartRoutine(HideThenComplete()); }

platform::Routine TaskHideSplashScreen::HideThenComplete() {
    const auto* world = GetWorld();
    if (const auto splash = world ? world->FindObjectOfType<SplashScreen>() : platform::Ref<SplashScreen>()) {
        // A show still under way would refuse the hide; the hide follows it.
        while (splash && splash->IsTransitioning) co_await platform::NextFrame{};
        if (const auto live = splash.Get()) (void)live->Hide();
    }
    co_await platform::WaitForSeconds(kSecondsAfterHide);
    Complete();
}

}  // namespace data::splash

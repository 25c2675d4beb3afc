#include "devtools/cheats/SystemHacks.h"

#include <charconv>
#include <string>

#include "modules/time/Primary/ITimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"

namespace devtools::cheats {

void SystemHacks::Inject(platform::DiContainer& container) {
    timeService_ = container.TryResolve<modules::time::Primary::ITimeService>();
    clock_ = container.TryResolve<platform::Clock>();
}

void SystemHacks::SetGameSpeed(float speed) {
    if (!clock_) {
        platform::Log::Error("#TIME HACK# No clock to change the game speed of");
        return;
    }
    clock_->SetTimeScale(speed);
    // The shortest text that reads back as the same number: "0.5", "2".
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, speed);
    platform::Log::Warning("#TIME HACK# Time x" + std::string(text, written.ptr));
}

void SystemHacks::SetGameTime(int time) {
    if (!timeService_) {
        platform::Log::Error("#TIME HACK# No time service to set the game time of");
        return;
    }
    timeService_->SetGameTime(time);
    // A zero tick recomputes the clock and announces the change now.
    timeService_->Tick(0.0f);
}

}  // namespace devtools::cheats

/*
 * Provides a time service whose real time is a plain field, so economy tests decide the exact
 * second a campaign or multiplier ends.
 */
#pragma once

// A settable server clock for the economy rules.

#include <string>

#include "modules/time/Primary/ITimeService.h"

namespace salontest {

struct ServerClock : modules::time::Primary::ITimeService {
    // Tick leaves this alone, so time passes only when a test writes here; ticking a service does
    // not advance its clock.
    int now = 1'700'000'000;
    int RealTime() const override { return now; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return ""; }
    void Register(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    void Unregister(const platform::Ref<modules::time::Secondary::ITimeScheduled>&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0; }
};

}  // namespace salontest

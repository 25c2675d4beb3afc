/*
 * Connects a person's flow graph to the game clock: one action asks the schedule service whether a
 * schedule is active now, the other moves the clock. Both take their services in Inject, which has
 * to run before the state is entered. Without them the test answers false, and the clock change is
 * logged and dropped.
 */
#include "salon/game/people/actions/ScheduleActions.h"

#include "modules/schedule/Primary/IScheduleService.h"
#include "modules/time/Primary/ITimeService.h"
#include "modules/time/TimeService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace salon::game::people::actions {

void IsScheduleEventActive::Describe(platform::fsm::ParamVisitor& v) {
    FlowConditionalPeopleControllerAction::Describe(v);
    v(platform::fsm::Required("schedule"), schedule);
    v("withCustomDelay", withCustomDelay);
    v("customDelay", customDelay);
}

void IsScheduleEventActive::Inject(platform::DiContainer& container) {
    time_ = container.TryResolve<modules::time::Primary::ITimeService>();
    schedules_ = container.TryResolve<modules::schedule::Primary::IScheduleService>();
}

bool IsScheduleEventActive::Condition() {
    if (!time_ || !schedules_) return false;
    // The lead stays 0 unless withCustomDelay is set, so customDelay alone has no effect.
    const int lead = withCustomDelay.Value()
                         ? modules::time::TimeService::AddUnifiedDurationToTime(0, customDelay.Value())
                         : 0;
    return schedules_->IsScheduleEventActive(time::ScheduleTypeName(schedule), time_->GameTime(), lead, 0);
}

void SetGameTime::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("gameTime"), gameTime);
}

void SetGameTime::Inject(platform::DiContainer& container) {
    time_ = container.TryResolve<modules::time::Primary::ITimeService>();
}

void SetGameTime::OnEnter() {
    // Finished first, so the early return without a time service still completes the action.
    Finish();
    if (!time_) {
        platform::Log::Error("#People# SetGameTime has no time service; the clock stays");
        return;
    }
    time_->SetGameTime(gameTime.Value());
    time_->Tick(0.0f);
}

}  // namespace salon::game::people::actions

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
    _time = container.TryResolve<modules::time::Primary::ITimeService>();
    _schedules = container.TryResolve<modules::schedule::Primary::IScheduleService>();
}

bool IsScheduleEventActive::Condition() {
    if (!_time || !_schedules) return false;
    const int lead = withCustomDelay.Value()
                         ? modules::time::TimeService::AddUnifiedDurationToTime(0, customDelay.Value())
                         : 0;
    return _schedules->IsScheduleEventActive(time::ScheduleTypeName(schedule), _time->GameTime(), lead, 0);
}

void SetGameTime::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("gameTime"), gameTime);
}

void SetGameTime::Inject(platform::DiContainer& container) {
    _time = container.TryResolve<modules::time::Primary::ITimeService>();
}

void SetGameTime::OnEnter() {
    Finish();
    if (!_time) {
        platform::Log::Error("#People# SetGameTime has no time service; the clock stays");
        return;
    }
    _time->SetGameTime(gameTime.Value());
    _time->Tick(0.0f);
}

}  // namespace salon::game::people::actions

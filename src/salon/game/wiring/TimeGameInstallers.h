#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the game clock: ITimeService -> the module's TimeService over the bound settings and the server
// clock, ITimeEventsListener -> TimeEventsListener and IServerTimeService -> ServerTimeService, all single.
class TimeGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Binds the schedules: IScheduleEventsListener -> VeskoScheduleEventsListener, IScheduleStaticModelsService
// -> VeskoScheduleStaticModelsService over the game data's schedules, IScheduleTypeConverter ->
// VeskoScheduleTypeConverter and IScheduleService -> the module's ScheduleService, all single.
class ScheduleGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

// Binds ReceptionService as itself, a single over the zones system and the clients' machines.
class ReceptionGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring

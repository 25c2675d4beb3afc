#pragma once

namespace modules::zones {
class ZoneController;
}

namespace modules::zones::Secondary {

// The game's zone events.
class IZonesEventsListenerProxy {
  public:
    virtual ~IZonesEventsListenerProxy() = default;
    // Raised by the game's selection, never by this module.
    virtual void OnZoneClicked(ZoneController& zone) = 0;
    virtual void OnZoneBuildStarted(ZoneController& zone) = 0;
    virtual void OnZoneBuildFinished(ZoneController& zone) = 0;
};

}  // namespace modules::zones::Secondary

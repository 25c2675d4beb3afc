#pragma once

namespace salon::rules {
class VeskoZoneController;
}

namespace salon::rules::Secondary {

// The game's selection reports these taps on salon zones.
class IVeskoZonesEventsListenerProxy {
  public:
    virtual ~IVeskoZonesEventsListenerProxy() = default;
    // A completed long tap on the zone.
    virtual void OnZoneLongTapSuccess(VeskoZoneController& zone) = 0;
    // A tap on a flash-offer bubble.
    virtual void OnFlashOfferTapSuccess() = 0;
};

}  // namespace salon::rules::Secondary

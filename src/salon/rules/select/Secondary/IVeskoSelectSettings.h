#pragma once

namespace salon::rules::Secondary {

// The long-press timing of the salon's select service, in seconds.
class IVeskoSelectSettings {
  public:
    virtual ~IVeskoSelectSettings() = default;
    // How long the finger rests before a long press starts.
    [[nodiscard]] virtual float LongTapStartTime() const = 0;
    // From touch to success.
    [[nodiscard]] virtual float LongTapTotalTime() const = 0;
};

}  // namespace salon::rules::Secondary

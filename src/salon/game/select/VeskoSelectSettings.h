#pragma once

namespace salon::game::select {

// How long a selected zone's highlight runs and when within it the selection starts, in seconds.
class IVeskoSelectSettings {
  public:
    virtual ~IVeskoSelectSettings() = default;
    [[nodiscard]] virtual float SelectTotalTime() const = 0;
    [[nodiscard]] virtual float SelectStartTime() const = 0;
};

struct VeskoSelectSettings final : IVeskoSelectSettings {
    float selectTotalTime = 2.0f;
    float selectStartTime = 0.25f;

    [[nodiscard]] float SelectTotalTime() const override { return selectTotalTime; }
    [[nodiscard]] float SelectStartTime() const override { return selectStartTime; }
};

}  // namespace salon::game::select

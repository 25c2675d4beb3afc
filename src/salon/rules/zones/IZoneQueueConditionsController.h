#pragma once

namespace salon::rules {

// Whether a queue may let its head out now.
class IZoneQueueConditionsController {
  public:
    virtual ~IZoneQueueConditionsController() = default;
    [[nodiscard]] virtual bool ShouldDequeue() const = 0;
};

// Always lets the head out.
class DefaultZoneQueueConditionsController : public IZoneQueueConditionsController {
  public:
    [[nodiscard]] bool ShouldDequeue() const override { return true; }
};

}  // namespace salon::rules

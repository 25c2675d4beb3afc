#pragma once

#include "platform/values/Vector.h"

namespace salon::rules::Secondary {

// The ring that fills while a zone is held.
class ISelectView {
  public:
    virtual ~ISelectView() = default;
    // Places the ring at a screen position (pixels from the bottom left).
    virtual void SetPosition(platform::Vector2 screenPosition) = 0;
    virtual void StartShow() = 0;
    virtual void ShowProgress(float progress) = 0;
    virtual void Finish() = 0;
};

}  // namespace salon::rules::Secondary

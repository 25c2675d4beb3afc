#pragma once

#include <string>

namespace salon::rules {

// Narrows every touch, on the interface and on the salon, to one named scene object.
class IInputService {
  public:
    virtual ~IInputService() = default;
    // Only the object of that name takes presses and taps; a name no object carries blocks them all.
    virtual void LockInput(const std::string& allowedElementName) = 0;
    // Presses and taps are free again, whatever was locked before.
    virtual void UnlockInput() = 0;
};

}  // namespace salon::rules

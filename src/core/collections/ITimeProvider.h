#pragma once

namespace core::collections {

// The current time in the provider's own unit (the server clock gives whole seconds).
class ITimeProvider {
  public:
    virtual ~ITimeProvider() = default;
    virtual int Time() const = 0;
};

}  // namespace core::collections

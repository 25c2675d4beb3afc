#pragma once

#include <string>

namespace modules::select::Primary {

// Turns single taps on the scene into selections, optionally restricted to one named object.
class ISelectService {
  public:
    virtual ~ISelectService() = default;

    // The only object name that may be selected; empty for none.
    [[nodiscard]] virtual const std::string& ObjectNameFilter() const = 0;
    // Clears the filters and hooks the tap gesture (once, however often it is called).
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Scene taps and interface presses reach only the object of that name.
    virtual void Lock(const std::string& objectName) = 0;
    virtual void Unlock() = 0;
};

}  // namespace modules::select::Primary

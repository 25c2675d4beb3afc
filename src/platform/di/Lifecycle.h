#pragma once

namespace platform {

// Container lifecycle hooks. A bound instance implementing one of these is called by its container:
// Initialize once after every binding exists (in binding order), Tick every frame, Dispose at teardown.
class IInitializable {
  public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
  public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace platform

#pragma once

namespace platform {

// Base of scene objects and components: knows whether it has been destroyed. A destroyed object may
// still be held by a shared_ptr somewhere, but Ref<T> reads it as null and the engine no longer runs it.
class Object {
  public:
    virtual ~Object() = default;
    bool IsDestroyed() const { return destroyed_; }

  protected:
    Object() = default;
    // Copies never inherit the destroyed mark.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

    void MarkDestroyed() { destroyed_ = true; }

  private:
    bool destroyed_ = false;
};

}  // namespace platform

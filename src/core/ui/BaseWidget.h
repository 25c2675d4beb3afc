#pragma once

#include "platform/di/Lifecycle.h"
#include "platform/objects/Component.h"

namespace core::ui {

// The base of every piece of a screen that is not a menu: initialise, subscribe, tick and dispose, with
// a running time. The owner decides when to tick; hidden widgets tick too when it says so.
//
// The subscribed flag is only ever set: once initialised, every later SubscribeToEvents,
// UnSubscribeToEvents and Dispose runs the unsubscribe hook, which must therefore be harmless when the
// listeners are already gone.
class BaseWidget : public platform::Component, public platform::IDisposable {
  public:
    float TimeElapsed = 0;

    void Initialize();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void Dispose() override;
    void Tick(float deltaTime);

    bool isSubscribedToEvents() const { return isSubscribedToEvents_; }

  protected:
    BaseWidget() = default;
    BaseWidget(const BaseWidget& other) : Component(other), IDisposable(other) {}

    virtual void InitializeInternal() = 0;
    virtual void DisposeInternal() = 0;
    virtual void SubscribeToEventsInternal() = 0;
    virtual void UnSubscribeToEventsInternal() = 0;
    virtual void TickInternal(float deltaTime) { (void)deltaTime; }

  private:
    bool isSubscribedToEvents_ = false;
};

}  // namespace core::ui

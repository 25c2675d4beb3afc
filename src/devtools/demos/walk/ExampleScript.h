#pragma once

#include <memory>

#include "platform/objects/Ref.h"

namespace data::account {
class UserModel;
}
namespace platform {
class DiContainer;
}
namespace platform::fsm {
class MachineComponent;
}
namespace platform::tween {
class Sequence;
class TweenManager;
}  // namespace platform::tween

namespace devtools::demos::walk {

// The game template's placeholder script: switches its state machine on and, a second later, sends it
// "START". Nothing in the game uses it, and nothing binds the machine it expects from its container.
class ExampleScript {
  public:
    static constexpr const char* kStartEvent = "START";
    static constexpr float kStartDelay = 1.0f;

    // The account record (kept, not used), the state-machine component and the tweens.
    void Inject(platform::DiContainer& container);
    void Initialize();
    void Dispose();

  private:
    std::shared_ptr<data::account::UserModel> userModel_;
    platform::Ref<platform::fsm::MachineComponent> fsm_;
    std::shared_ptr<platform::tween::TweenManager> tweens_;
    std::shared_ptr<platform::tween::Sequence> start_;
};

}  // namespace devtools::demos::walk

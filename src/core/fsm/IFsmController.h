#pragma once

namespace core::fsm {

// Base of whatever takes a state machine over (handed to IFsm::SetReferences): machines and their actions
// test it for the concrete controller they work with.
class IFsmController {
  public:
    virtual ~IFsmController() = default;
};

}  // namespace core::fsm

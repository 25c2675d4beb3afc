#pragma once

#include <string_view>

#include "modules/zones/actions/ZoneFlowBaseAction.h"

namespace modules::zones::actions {

// "ZoneGetLinkedSlotId": the slot of the same zone bound to the slot's dependency view.
class ZoneGetLinkedSlotId : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneGetLinkedSlotId";
    platform::fsm::IntParam storeLinkedSlotId;
    platform::fsm::EventParam onLinkedSlotEvent;
    platform::fsm::EventParam onNoLinkedSlotEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// "ZoneAssignSlot": associates `idToAssign` with the slot.
class ZoneAssignSlot : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneAssignSlot";
    platform::fsm::IntParam idToAssign;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// "ZoneCanUseSlot": yes when the slot exists and its person can start using it.
class ZoneCanUseSlot : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneCanUseSlot";
    platform::fsm::EventParam yesEvent;
    platform::fsm::EventParam noEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// "ZoneFreeSlot": frees the slot.
class ZoneFreeSlot : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneFreeSlot";
    void OnEnter() override;
};

// "ZoneGetSlotAnimation": the animation name of the slot's marker.
class ZoneGetSlotAnimation : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneGetSlotAnimation";
    platform::fsm::StringParam storeAnimationName;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// "ZoneGetSlotAssociatedId": the person associated with the slot, when there is one.
class ZoneGetSlotAssociatedId : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneGetSlotAssociatedId";
    platform::fsm::IntParam storeAssociatedId;
    platform::fsm::EventParam onAssociatedIdFoundEvent;
    platform::fsm::EventParam onNoAssociatedIdFoundEvent;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// "ZoneGetSlotWorldPoint": the world position and rotation of the slot's marker.
class ZoneGetSlotWorldPoint : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneGetSlotWorldPoint";
    platform::fsm::Vector3Param storeWorldPoint;
    platform::fsm::QuaternionParam storeRotation;
    void Describe(platform::fsm::ParamVisitor& v) override;
    void OnEnter() override;
};

// "ZoneLeaveSlot": the person leaves the slot. It stays unfinished, so its state is left only by another
// event; a missing slot finishes it.
class ZoneLeaveSlot : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneLeaveSlot";
    void OnEnter() override;
};

// "ZoneReachSlot": the person stands in the slot.
class ZoneReachSlot : public ZoneSlotAction {
  public:
    static constexpr std::string_view kTypeName = "ZoneReachSlot";
    void OnEnter() override;
};

}  // namespace modules::zones::actions

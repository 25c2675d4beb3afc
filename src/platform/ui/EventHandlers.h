/*
 * Declares one small interface per event, so a component takes part in an event by inheriting its
 * interface and overriding one method. Pointer and drag events carry PointerEventData, moves carry
 * AxisEventData, and selection, submit and cancel events carry the plain BaseEventData. Senders
 * name the method through a member pointer, as EventSystem does with OnSelect and OnDeselect, so a
 * renamed method must be changed there too.
 */
#pragma once

// The interfaces through which components receive interface events. The event system sends an event
// to the nearest object at or above the pointed one that has an enabled component implementing it.

namespace platform::ui {

// Declarations are enough because the methods take references; a source file that reads the fields
// includes the full header, as Button.cpp does.
class AxisEventData;
class BaseEventData;
class PointerEventData;

class IPointerEnterHandler {
  public:
    // Each interface has its own constant of this name, so a class inheriting several, such as
    // Button, must qualify it with the interface.
    static constexpr const char* kEventName = "OnPointerEnter";
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
  public:
    static constexpr const char* kEventName = "OnPointerExit";
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
  public:
    static constexpr const char* kEventName = "OnPointerDown";
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
  public:
    static constexpr const char* kEventName = "OnPointerUp";
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// The handler has to check the button itself: Button and Dropdown both ignore clicks that are not
// from the left one.
class IPointerClickHandler {
  public:
    static constexpr const char* kEventName = "OnPointerClick";
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// Sent at the press to the object that would be dragged, before any drag starts.
class IInitializePotentialDragHandler {
  public:
    static constexpr const char* kEventName = "OnInitializePotentialDrag";
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
  public:
    static constexpr const char* kEventName = "OnBeginDrag";
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
  public:
    static constexpr const char* kEventName = "OnDrag";
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
  public:
    static constexpr const char* kEventName = "OnEndDrag";
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IDropHandler {
  public:
    static constexpr const char* kEventName = "OnDrop";
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class IScrollHandler {
  public:
    static constexpr const char* kEventName = "OnScroll";
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

class IUpdateSelectedHandler {
  public:
    static constexpr const char* kEventName = "OnUpdateSelected";
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

// EventSystem sends this after recording the new object, so currentSelectedGameObject already
// returns it. Selecting another object from inside the handler is refused.
class ISelectHandler {
  public:
    static constexpr const char* kEventName = "OnSelect";
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

// Sent while currentSelectedGameObject still returns the old object. The same event data is then
// passed on to OnSelect, so changes made to it here are seen there.
class IDeselectHandler {
  public:
    static constexpr const char* kEventName = "OnDeselect";
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

class IMoveHandler {
  public:
    static constexpr const char* kEventName = "OnMove";
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
};

// Carries no pointer button, which is why Button presses on it without the check it makes for
// clicks.
class ISubmitHandler {
  public:
    static constexpr const char* kEventName = "OnSubmit";
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class ICancelHandler {
  public:
    static constexpr const char* kEventName = "OnCancel";
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace platform::ui

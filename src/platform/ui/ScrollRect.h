#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"
#include "platform/values/Rect.h"
#include "platform/values/Vector.h"

namespace platform::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };
constexpr auto JsonEnumNames(MovementType) {
    return std::to_array<std::pair<MovementType, std::string_view>>(
        {{MovementType::Unrestricted, "Unrestricted"},
         {MovementType::Elastic, "Elastic"},
         {MovementType::Clamped, "Clamped"}});
}

// A scroll view: dragging (or the wheel) moves the content's anchored position inside the viewport
// (its own rectangle when it has none). After a drag the content glides on with inertia; an elastic
// view lets it pass the edges and springs back, a clamped one stops at them. Works in the viewport's
// units; the content is expected to be a child of the viewport. onValueChanged reports the normalised
// position whenever the content moved.
class ScrollRect : public Cloneable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1;
    // Units per second of the gliding content.
    Vector2 velocity;
    UiEvent<Vector2> onValueChanged;

    bool isDragging() const { return dragging_; }
    // 0 at the left / bottom end, 1 at the right / top end.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetNormalizedPosition(float value, int axis);
    void StopMovement() { velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    static constexpr std::string_view kTypeName = "ScrollRect";
    template <class V>
    void Describe(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
        v("elasticity", elasticity);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
        v("scrollSensitivity", scrollSensitivity);
    }

  protected:
    void LateUpdate() override;

  private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    Ref<RectTransform> ViewRect() const;
    // The view's and the content's rectangles in the view's own units; content smaller than the view
    // is treated as the view's size, placed by its pivot.
    bool ComputeBounds(Bounds& bounds) const;
    // How far the content must move to cover the view again after moving by `delta`.
    Vector2 CalculateOffset(const Bounds& bounds, Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    static float RubberDelta(float overStretching, float viewSize);

    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    bool hasPrevPosition_ = false;
};

}  // namespace platform::ui

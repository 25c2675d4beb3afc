#pragma once

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/values/Vector.h"

namespace salon::game::tutorials {

// The tutorial hand on the screen canvas. Canvas points are measured from the centre of the canvas
// rectangle: x > 0 is the right half, y > 0 the upper half.
class ScreenPointer : public platform::Cloneable<ScreenPointer> {
  public:
    static constexpr std::string_view VISIBLE = "IsVisible";
    static constexpr float MOVE_PAUSE = 0.5f;

    platform::Ref<platform::animation::Animator> pointer_;
    platform::Ref<platform::ui::RectTransform> iconRect_;

    // Where the icon goes and how it is turned for a target: half an icon towards the canvas centre,
    // pointing back at the target.
    struct Placement {
        platform::Vector2 position;
        float angle = 0;
    };
    [[nodiscard]] static Placement PlaceAround(platform::Vector2 target, platform::Vector2 iconSize);
    [[nodiscard]] static bool IsOnTop(platform::Vector2 point) { return point.y > 0; }
    [[nodiscard]] static bool IsOnBottom(platform::Vector2 point) { return point.y <= 0; }
    [[nodiscard]] static bool IsOnLeft(platform::Vector2 point) { return point.x <= 0; }
    [[nodiscard]] static bool IsOnRight(platform::Vector2 point) { return point.x > 0; }

    // Fetches the canvas rectangle above and the pointer's own rectangle.
    void Initialize();
    [[nodiscard]] bool IsVisible() const;
    // The centre of the element's rectangle as a canvas point; none for an element not on a canvas.
    [[nodiscard]] std::optional<platform::Vector2> CanvasPointOf(const platform::GameObject& element) const;
    // At the element's centre plus the offset; a visible pointer hides first and comes back after a pause.
    void ShowAt(platform::Vector2 canvasPoint);
    void SetVisible(bool visible);

    static constexpr std::string_view kTypeName = "ScreenPointer";
    template <class V>
    void Describe(V& v) {
        v("_pointer", pointer_);
        v("_iconRect", iconRect_);
    }

  private:
    platform::Ref<platform::ui::RectTransform> canvasRect_;
    platform::Ref<platform::ui::RectTransform> rect_;
};

// The tutorial marker in the world: shown scaled over a point, hidden back to its size.
class WorldPointer : public platform::Cloneable<WorldPointer> {
  public:
    static constexpr std::string_view VISIBLE = "IsVisible";
    static constexpr float SEQUENCE_SECONDS = 1.0f;

    platform::Ref<platform::animation::Animator> animator_;
    // The marker model, whose scale the show multiplies.
    platform::Ref<platform::GameObject> pointer_;

    [[nodiscard]] platform::Vector3 OriginalScale() const { return originalScale_; }
    void RememberScale();
    void MoveAndScale(platform::Vector3 worldPoint, float scaleFactor);
    void RestoreScale();
    void SetVisible(bool visible);
    void PlayAnimation(std::string_view name);

    static constexpr std::string_view kTypeName = "WorldPointer";
    template <class V>
    void Describe(V& v) {
        v("_animator", animator_);
        v("_pointer", pointer_);
    }

  private:
    platform::Vector3 originalScale_{1, 1, 1};
};

}  // namespace salon::game::tutorials

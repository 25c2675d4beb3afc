/*
 * Places the tutorial hand on its canvas and the tutorial marker in the world, and drives both
 * through an animator flag. For the hand, Initialize caches the two rectangles, CanvasPointOf
 * turns an element into a point measured from the canvas centre, and ShowAt passes such a point to
 * PlaceAround and applies the result. The marker keeps its own scale in originalScale_, which
 * MoveAndScale multiplies and RestoreScale puts back. Missing references are skipped, so a call
 * then does only the part it still can.
 */
#include "salon/game/tutorials/pointers/ScreenPointer.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/values/Quaternion.h"

namespace salon::game::tutorials {

// The icon is shifted half its size towards the centre on both axes. With a 100 by 100 icon, a
// target at (300, 200) gives position (250, 150) and angle -135. A coordinate of exactly 0 counts
// as left or bottom.
ScreenPointer::Placement ScreenPointer::PlaceAround(platform::Vector2 target, platform::Vector2 iconSize) {
    const bool right = IsOnRight(target);
    const bool top = IsOnTop(target);
    Placement placement;
    placement.position = {target.x + iconSize.x * (right ? -0.5f : 0.5f),
                          target.y + iconSize.y * (top ? -0.5f : 0.5f)};
    if (right && top)
        placement.angle = -135;
    else if (top)
        placement.angle = -45;
    else if (right)
        placement.angle = 135;
    else
        placement.angle = 45;
    return placement;
}

void ScreenPointer::Initialize() {
    const auto* object = gameObject().Get();
    if (!object) return;
    rect_ = object->GetComponent<platform::ui::RectTransform>();
    if (const auto canvas = object->GetComponentInParent<platform::ui::Canvas>(true))
        canvasRect_ = canvas->gameObject()->GetComponent<platform::ui::RectTransform>();
}

bool ScreenPointer::IsVisible() const {
    const auto* animator = pointer_.Get();
    return animator && animator->GetBool(VISIBLE);
}

std::optional<platform::Vector2> ScreenPointer::CanvasPointOf(const platform::GameObject& element) const {
    const auto* canvas = canvasRect_.Get();
    const auto* rect = element.GetComponent<platform::ui::RectTransform>().Get();
    if (!canvas || !rect || !rect->IsOnCanvas()) return std::nullopt;
    // The element's rectangle in the canvas's own coordinates (from its pivot), moved to the centre.
    const auto area = canvas->RectOf(*rect);
    // Moves the origin from the pivot to the centre: with pivot x 0 and width 1000, a centre at
    // 700 becomes 700 - 500 = 200, in the right half.
    const auto size = canvas->size();
    return platform::Vector2{area.center().x + (canvas->pivot.x - 0.5f) * size.x,
                             area.center().y + (canvas->pivot.y - 0.5f) * size.y};
}

void ScreenPointer::ShowAt(platform::Vector2 canvasPoint) {
    const auto* icon = iconRect_.Get();
    const auto placement = PlaceAround(canvasPoint, icon ? icon->size() : platform::Vector2{});
    if (auto* rect = rect_.Get()) {
        rect->anchoredPosition = placement.position;
        rect->gameObject()->transform().SetLocalRotation(platform::Quaternion::Euler(0, 0, placement.angle));
    }
    SetVisible(true);
}

void ScreenPointer::SetVisible(bool visible) {
    if (auto* animator = pointer_.Get()) animator->SetBool(VISIBLE, visible);
}

// Call this while the marker is unscaled and before MoveAndScale; otherwise the base stays (1, 1,
// 1), or an enlarged scale becomes the new base.
void WorldPointer::RememberScale() {
    if (const auto* marker = pointer_.Get()) originalScale_ = marker->transform().localScale();
}

void WorldPointer::MoveAndScale(platform::Vector3 worldPoint, float scaleFactor) {
    if (auto* object = gameObject().Get()) object->transform().SetPosition(worldPoint);
    // Multiplies the remembered scale, not the current one, so repeated shows with factor 2 stay
    // at twice the size.
    if (auto* marker = pointer_.Get()) marker->transform().SetLocalScale(originalScale_ * scaleFactor);
}

void WorldPointer::RestoreScale() {
    if (auto* marker = pointer_.Get()) marker->transform().SetLocalScale(originalScale_);
}

void WorldPointer::SetVisible(bool visible) {
    if (auto* animator = animator_.Get()) animator->SetBool(VISIBLE, visible);
}

void WorldPointer::PlayAnimation(std::string_view name) {
    if (auto* animator = animator_.Get()) animator->Play(name);
}

}  // namespace salon::game::tutorials

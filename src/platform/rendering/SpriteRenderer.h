#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace platform::rendering {

// A sprite (by name) standing in the world at its object's position, facing the camera, `size` world
// units across (times the object's scale), tinted by the colour. Sorted by layer, then order, then
// distance from the camera.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
  public:
    std::string sprite;
    Color color = Color::White();
    Vector2 size{1, 1};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static constexpr std::string_view kTypeName = "SpriteRenderer";
    template <class V>
    void Describe(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("size", size);
        v("sortingLayerName", sortingLayerName);
        v("sortingOrder", sortingOrder);
    }
};

}  // namespace platform::rendering

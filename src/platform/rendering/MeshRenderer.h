#pragma once

#include <string>
#include <string_view>

#include "platform/rendering/Renderer.h"
#include "platform/values/EnumNames.h"
#include "platform/values/Vector.h"

namespace platform::rendering {

// How a mesh stands in for its model when drawn.
enum class MeshShape {
    Box,     // a solid box of `size`
    Plane,   // a flat rectangle on the ground, `size` x by z
    Figure,  // a person facing the camera, `size` x wide and y tall
    Bar,     // a rectangle facing the camera, `size` x by y, lit from the left by its material's "_Fill"
};
constexpr auto JsonEnumNames(MeshShape) {
    return EnumNames<MeshShape, 4>{{{MeshShape::Box, "Box"},
                                    {MeshShape::Plane, "Plane"},
                                    {MeshShape::Figure, "Figure"},
                                    {MeshShape::Bar, "Bar"}}};
}

// The renderer of a static mesh. Its model is drawn as a shape of `size` around `center` (in the object's
// space, scaled with it) in its material's colour; a zero size draws nothing.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
  public:
    using Cloneable<MeshRenderer, Renderer>::Cloneable;

    MeshShape shape = MeshShape::Box;
    Vector3 center;
    Vector3 size;

    static constexpr std::string_view kTypeName = "MeshRenderer";
    template <class V>
    void Describe(V& v) {
        Renderer::Describe(v);
        v("shape", shape);
        v("center", center);
        v("size", size);
    }
};

}  // namespace platform::rendering

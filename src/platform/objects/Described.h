#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Component.h"
#include "platform/objects/ReferenceRemapper.h"

namespace platform {

// A component type describes itself once; scene loading, cloning, the type name and the component registry
// all walk that description:
//
//     class Spinner : public Cloneable<Spinner> {
//       public:
//         static constexpr std::string_view kTypeName = "Spinner";   // the name scene files use
//         float speed = 0;
//         Ref<GameObject> target;
//         template <class V>
//         void Describe(V& v) {
//             v("speed", speed);
//             v("target", target);     // a Ref<T> (or a list of them) is a reference: resolved, remapped
//         }
//     };
//     registry.Register<Spinner>();
//
// - A derived type describes its base first (`Base::Describe(v);`) and names itself with a kTypeName of
//   its own; one without keeps the readable class name.
// - Member kinds: bool, int, float, std::string, Vector2, Vector3, Color, enumerations with a name table
//   (JsonEnumNames), Ref<T>, std::vector and std::optional of those, structs with a Describe of their own
//   (a nested object), and std::shared_ptr<Settings> of a type with a static FromJson (a settings asset
//   path or an inline document).
// - A member that needs its own reader: `v.Custom("isOn", reader, refs...)`, where reader(in) runs when the
//   file holds the member (`in(out)` reads it by the rules above, `in.value()` is the raw value) and
//   `refs...` are the references it fills, so they are remapped too.
// - References the component sets itself at run time go in `v.Internal(refs...)`: remapped on a copy, never
//   read from a file.
// - Describe only calls v(...), v.Custom(...), v.Internal(...) and the base's Describe.

// Whether T declares a type name of its own rather than inheriting one from a base.
template <typename T, typename Base>
constexpr bool HasOwnTypeName() {
    if constexpr (!requires { T::kTypeName; })
        return false;
    else if constexpr (requires { Base::kTypeName; })
        return T::kTypeName != Base::kTypeName;
    else
        return true;
}

// Gives a component type its type name and its reference remapping from its description.
template <typename Derived, typename Base = Component>
class Described : public Base {
  public:
    using Base::Base;

    void RemapReferences(const ObjectRemap& remap) override {
        ReferenceRemapper remapper(remap);
        static_cast<Derived&>(*this).Describe(remapper);
    }
    std::string TypeName() const override {
        if constexpr (HasOwnTypeName<Derived, Base>())
            return std::string(Derived::kTypeName);
        else
            return Component::TypeName();
    }
};

}  // namespace platform

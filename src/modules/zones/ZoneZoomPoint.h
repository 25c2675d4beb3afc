#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/values/Vector.h"

namespace modules::zones {

// Where the camera looks, and how far it zooms, to show a zone.
class ZoneZoomPoint : public platform::Cloneable<ZoneZoomPoint> {
  public:
    float zoom = 0.5f;

    // The world position of its object.
    [[nodiscard]] platform::Vector3 position() const {
        const auto* own = transform();
        return own ? own->position() : platform::Vector3{};
    }

    static constexpr std::string_view kTypeName = "ZoneZoomPoint";
    template <class V>
    void Describe(V& v) {
        v("zoom", zoom);
    }
};

}  // namespace modules::zones

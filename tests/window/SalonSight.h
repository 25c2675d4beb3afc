#pragma once

// What a picture of the running salon shows where the city camera projects the world: the zones' area
// planes in their palette colours, the clients' figures in theirs. Reads any picture by its pixels at
// screen points (pixels from the lower-left corner).

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/values/Color.h"
#include "platform/window/MaterialPalette.h"

namespace windowtest {

inline platform::Color32 ToColor32(platform::Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

inline bool Near(platform::Color32 a, platform::Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class SalonSight {
  public:
    using Pixels = std::function<platform::Color32(platform::Vector2)>;

    // A zone's area plane as the picture shows it: the share of points along its edge (a little inside
    // it, where the zone's furniture does not stand) that hold its colour, and its width on the screen.
    struct AreaSeen {
        std::string zone;
        float share = 0;
        float pixelWidth = 0;
    };

    SalonSight(platform::Engine& engine, Pixels pixels) : engine_(engine), pixels_(std::move(pixels)) {
        const auto object = engine.world().Find("WorldCamera");
        camera_ =
            object ? object->GetComponent<platform::SceneCamera>() : platform::Ref<platform::SceneCamera>();
    }

    [[nodiscard]] bool valid() const { return static_cast<bool>(camera_); }
    [[nodiscard]] const platform::Ref<platform::SceneCamera>& camera() const { return camera_; }

    [[nodiscard]] platform::Vector2 Project(platform::Vector3 world) const {
        const platform::Vector3 screen = camera_->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    [[nodiscard]] bool OnScreen(platform::Vector2 point) const {
        const auto& screen = engine_.screen();
        return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(screen.width) &&
               point.y < static_cast<float>(screen.height);
    }
    [[nodiscard]] platform::Color32 Pixel(platform::Vector2 point) const { return pixels_(point); }
    [[nodiscard]] platform::Color32 ColourOf(const platform::rendering::MeshRenderer& renderer) {
        const auto& material = renderer.sharedMaterial();
        return ToColor32(palette_.ColorOf(material ? material->name() : ""));
    }
    // The renderer's shape centre in the world.
    [[nodiscard]] static platform::Vector3 CenterOf(const platform::rendering::MeshRenderer& renderer) {
        return renderer.gameObject()->transform().World().Apply(renderer.center);
    }
    // Whether the figure's centre shows its colour, and where on the screen that is.
    [[nodiscard]] bool FigureShown(const platform::rendering::MeshRenderer& figure, platform::Vector2& at) {
        at = Project(CenterOf(figure));
        return OnScreen(at) && Near(Pixel(at), ColourOf(figure));
    }

    // Every zone whose area's centre projects on the screen.
    [[nodiscard]] std::vector<AreaSeen> ZoneAreas() {
        using platform::Vector3;
        std::vector<AreaSeen> seen;
        const auto zones = engine_.world().Find("Zones");
        if (!zones) return seen;
        for (std::size_t i = 0; i < zones->childCount(); ++i) {
            const auto zone = zones->GetChild(i);
            const auto area = zone ? zone->FindChild("Area") : platform::Ref<platform::GameObject>();
            const auto renderer = area ? area->GetComponent<platform::rendering::MeshRenderer>()
                                       : platform::Ref<platform::rendering::MeshRenderer>();
            if (!renderer || !area->activeInHierarchy()) continue;
            const auto frame = area->transform().World();
            if (!OnScreen(Project(frame.Apply(renderer->center)))) continue;
            const platform::Color32 colour = ColourOf(*renderer);
            int held = 0;
            int points = 0;
            for (int i = 0; i < 24; ++i) {
                const float angle = static_cast<float>(i) * 6.2831853f / 24;
                const float c = std::cos(angle);
                const float t = std::sin(angle);
                const float scale = 0.44f / std::max(std::abs(c), std::abs(t));  // onto a square
                const Vector3 local =
                    renderer->center + Vector3{renderer->size.x * c * scale, 0, renderer->size.z * t * scale};
                const platform::Vector2 point = Project(frame.Apply(local));
                if (!OnScreen(point)) continue;
                ++points;
                held += Near(Pixel(point), colour) ? 1 : 0;
            }
            const Vector3 half{renderer->size.x * 0.5f, 0, 0};
            const float width = std::abs(Project(frame.Apply(renderer->center + half)).x -
                                         Project(frame.Apply(renderer->center - half)).x);
            seen.push_back(
                {zone->name(), points ? static_cast<float>(held) / static_cast<float>(points) : 0, width});
        }
        return seen;
    }

    // Around the furniture an area shows its colour; the staff room's model covers nearly all of its.
    [[nodiscard]] static bool HoldsColour(const AreaSeen& area) {
        return area.zone == "B_QUARTER_1" || area.share >= 0.25f;
    }

  private:
    platform::Engine& engine_;
    Pixels pixels_;
    platform::Ref<platform::SceneCamera> camera_;
    platform::window::MaterialPalette palette_;
};

// The figure of a person's view: its first figure-shaped renderer.
inline platform::Ref<platform::rendering::MeshRenderer> FigureOf(const platform::GameObject& view) {
    for (const auto& renderer : view.GetComponentsInChildren<platform::rendering::MeshRenderer>())
        if (renderer->shape == platform::rendering::MeshShape::Figure) return renderer;
    return {};
}

}  // namespace windowtest

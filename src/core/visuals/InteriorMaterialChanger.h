#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/visuals/InteriorArea.h"
#include "core/visuals/MaterialChanger.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/rendering/Material.h"

namespace platform::physics {
class PhysicsWorld;
}

namespace core {

// On a character: shows the inside material on every renderer of the character while it stands in at least
// one interior area, the outside material otherwise. Renderers whose current material's name holds one of
// the excluded words keep theirs. The physics world (resolved from the container) reports the areas entered
// and left; Dispose puts the initial materials back.
class InteriorMaterialChanger : public platform::Cloneable<InteriorMaterialChanger>,
                                public platform::physics::ITriggerListener {
  public:
    InteriorMaterialChanger() = default;
    // Copies the settings only; the copy knows no areas and no renderers until it is initialised.
    InteriorMaterialChanger(const InteriorMaterialChanger& other);

    std::shared_ptr<platform::rendering::Material> outsideMaterial;
    std::shared_ptr<platform::rendering::Material> insideMaterial;
    std::vector<std::string> materialExcludeWords;

    // Forgets the areas, records the current materials of every renderer of its object and its descendants
    // (inactive ones included), then shows the material of where it stands.
    void Initialize();
    void Refresh();
    void ShowInsideMaterial();
    void ShowOutsideMaterial();
    void OnEnterArea(const platform::Ref<InteriorArea>& area);
    void OnExitArea(const platform::Ref<InteriorArea>& area);
    // Forgets the areas and treats every collider within 1 unit of its position as entered. Finding no area
    // changes no material.
    void ForceOverlap();
    // Puts the initial materials back and forgets the areas.
    void Dispose();

    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerExit(platform::physics::Collider& other) override;
    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] const std::vector<platform::Ref<InteriorArea>>& areasInside() const { return areasInside_; }
    [[nodiscard]] const MaterialChanger& materialChanger() const { return materialChanger_; }
    static constexpr std::string_view kTypeName = "InteriorMaterialChanger";

  private:
    std::vector<platform::Ref<InteriorArea>> areasInside_;
    MaterialChanger materialChanger_;
    std::weak_ptr<platform::physics::PhysicsWorld> physics_;
};

}  // namespace core

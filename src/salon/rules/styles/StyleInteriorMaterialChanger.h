#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/visuals/InteriorArea.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/ITriggerListener.h"
#include "salon/rules/styles/StyleColorMaterialChanger.h"

namespace platform::physics {
class PhysicsWorld;
}

namespace salon::rules {

// On a person: paints every hair and beard object inside while the person stands in at least one interior
// area, outside otherwise. Areas and colour changers are held weakly.
class StyleInteriorMaterialChanger : public platform::Cloneable<StyleInteriorMaterialChanger>,
                                     public platform::physics::ITriggerListener {
  public:
    StyleInteriorMaterialChanger() = default;
    // The copy knows no areas and no colour changers.
    StyleInteriorMaterialChanger(const StyleInteriorMaterialChanger& other);

    void Initialize();
    void Dispose();
    void AddStyleMaterialChanger(const platform::Ref<StyleColorMaterialChanger>& changer);
    void RemoveStyleMaterialChanger(const platform::Ref<StyleColorMaterialChanger>& changer);
    void Refresh();
    // Forgets the areas and treats every collider within 1 unit of the person as entered; finding no area
    // repaints nothing.
    void ForceOverlap();

    void OnTriggerEnter(platform::physics::Collider& other) override;
    void OnTriggerExit(platform::physics::Collider& other) override;
    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] const std::vector<platform::Ref<core::InteriorArea>>& AreasInside() const {
        return areasInside_;
    }
    [[nodiscard]] const std::vector<platform::Ref<StyleColorMaterialChanger>>& MaterialChangers() const {
        return materialChangers_;
    }
    static constexpr std::string_view kTypeName = "StyleInteriorMaterialChanger";

  private:
    void Paint(bool isInterior);

    std::vector<platform::Ref<core::InteriorArea>> areasInside_;
    std::vector<platform::Ref<StyleColorMaterialChanger>> materialChangers_;
    std::weak_ptr<platform::physics::PhysicsWorld> physics_;
};

}  // namespace salon::rules

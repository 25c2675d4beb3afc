#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/MeshRenderer.h"
#include "salon/rules/styles/Secondary/IStylesVisualBlueprintsService.h"
#include "salon/rules/styles/StyleColor.h"

namespace salon::rules {

// On a hair or beard object: paints its mesh renderer with the material of its colour, inside or outside.
class StyleColorMaterialChanger : public platform::Cloneable<StyleColorMaterialChanger> {
  public:
    StyleColorMaterialChanger() = default;
    // Copies the colour and the service; the copy finds its own renderer.
    StyleColorMaterialChanger(const StyleColorMaterialChanger& other);

    // Setting it does not repaint; the owner refreshes afterwards.
    eStyleColorType StyleColor = eStyleColorType::Brown;

    void ChangeMaterial(bool isInterior);
    void Inject(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "StyleColorMaterialChanger";
    template <class V>
    void Describe(V& v) {
        v("StyleColor", StyleColor);
    }

  private:
    platform::Ref<platform::rendering::MeshRenderer> renderer_;
    std::shared_ptr<Secondary::IStylesVisualBlueprintsService> blueprintsService_;
};

}  // namespace salon::rules

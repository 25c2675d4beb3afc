#pragma once

#include <memory>

#include "core/assets/BlueprintCollectionLoader.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/Material.h"
#include "salon/rules/styles/StyleColor.h"
#include "salon/rules/styles/StyleEnums.h"

namespace platform {
class GameObject;
}

namespace salon::rules::Secondary {

// Style visuals and colour materials, from the authored visual settings.
class IStylesVisualBlueprintsService {
  public:
    virtual ~IStylesVisualBlueprintsService() = default;
    // A loader over the folder and prefix authored for the type, placing its objects under `container`;
    // none when the type has no authored settings.
    [[nodiscard]] virtual std::shared_ptr<core::assets::BlueprintCollectionLoader> CreateBlueprintLoader(
        eStyleType type, platform::Ref<platform::GameObject> container) = 0;
    // None when not authored.
    [[nodiscard]] virtual std::shared_ptr<platform::rendering::Material> GetStyleColorMaterial(
        eStyleColorType color, bool isInterior) const = 0;
};

}  // namespace salon::rules::Secondary

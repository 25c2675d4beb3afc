#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/assets/BlueprintCollectionLoader.h"
#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"
#include "salon/rules/styles/StyleColor.h"
#include "salon/rules/styles/StyleEnums.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform
namespace modules::people {
class PeopleController;
}

namespace salon::rules {

class PeopleStyleBlueprintContainerReference;
class StyleColorMaterialChanger;
class StyleController;
class StyleInteriorMaterialChanger;
class VeskoPeopleController;
namespace Secondary {
class IStylesVisualBlueprintsService;
}

// Puts hair and beard onto a person's visual template: the tidy, messy or default template of a style, in
// a colour, painted for inside or outside by the person's interior changer.
class PeopleStylesSubController {
  public:
    static constexpr std::string_view MESSY_SUFFIX = "_disheveled";
    static constexpr std::string_view TIDY_SUFFIX = "_styled";
    static constexpr std::string_view DEFAULT_BLUEPRINT = "00";

    explicit PeopleStylesSubController(VeskoPeopleController& person);

    void Inject(platform::DiContainer& container);

    void Initialize();
    // Destroys the shown styles.
    void Dispose();
    // A loader for the reference's style type under the reference's object, replacing an earlier one.
    void BindReference(const PeopleStyleBlueprintContainerReference& container);
    void SpawnAsMessy(const StyleController& style) { SpawnStyle(style, std::string(MESSY_SUFFIX)); }
    void SpawnAsTidy(const StyleController& style) { SpawnStyle(style, std::string(TIDY_SUFFIX)); }
    void SpawnStyle(const StyleController& style, const std::string& suffix);
    // Template "00"; only the hair's colour changer is registered.
    void SpawnDefault(eStyleType type);
    void SetStyleColor(eStyleType type, eStyleColorType color);
    void RefreshMaterialsState();
    void ForceOverlapInteriors();
    [[nodiscard]] platform::Vector3 GetStylePosition(eStyleType type) const;

    [[nodiscard]] platform::Ref<StyleColorMaterialChanger> ColorChanger(eStyleType type) const;
    [[nodiscard]] std::shared_ptr<core::assets::BlueprintCollectionLoader> Loader(eStyleType type) const;
    [[nodiscard]] const platform::Ref<StyleInteriorMaterialChanger>& InteriorChanger() const {
        return interiorMaterialChanger_;
    }

    std::shared_ptr<Secondary::IStylesVisualBlueprintsService> stylesVisualBlueprints;

  private:
    [[nodiscard]] std::shared_ptr<VeskoPeopleController> Person() const;
    void RegisterColorChanger(eStyleType type, const platform::Ref<platform::GameObject>& instance);
    void GivePersonLayer(const platform::Ref<platform::GameObject>& instance) const;

    std::weak_ptr<modules::people::PeopleController> person_;
    std::map<eStyleType, std::shared_ptr<core::assets::BlueprintCollectionLoader>> styleLoaders_;
    std::map<eStyleType, platform::Ref<StyleColorMaterialChanger>> styleColors_;
    platform::Ref<StyleInteriorMaterialChanger> interiorMaterialChanger_;
};

}  // namespace salon::rules

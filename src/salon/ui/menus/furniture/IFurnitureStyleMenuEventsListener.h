#pragma once

#include <memory>

namespace data::gamedata {
class InGameStaticModel;
}

namespace salon::ui::menus::furniture {

// What the furniture-style menu and its widgets report to their controller.
class IFurnitureStyleMenuEventsListener {
  public:
    virtual ~IFurnitureStyleMenuEventsListener() = default;
    // A style's buy button: money without a product, gems with the premium style's product.
    virtual void OnFurnitureStyleBought(int styleIndex,
                                        std::shared_ptr<const data::gamedata::InGameStaticModel> inGame) = 0;
    virtual void OnNextFurnitureButtonClicked() = 0;
    virtual void OnPrevFurnitureButtonClicked() = 0;
    virtual void OnFurnitureStyleClicked(int styleIndex) = 0;
    virtual void OnCutsceneSelectButtonClicked() = 0;
};

}  // namespace salon::ui::menus::furniture

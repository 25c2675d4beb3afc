#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/records/templates/Building.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace framework_extras::template_ui {

// A row of the city building list: "Building " and the building's id; a click of the button on its object
// selects the building. A row whose object is disabled forgets its selection callback.
class BuildingCellView : public platform::Cloneable<BuildingCellView>, public platform::ui::IListCellView {
  public:
    using Building = data::records::templates::Building;
    using OnSelectedBuilding = std::function<void(const std::shared_ptr<Building>&)>;

    platform::Ref<platform::ui::Text> label_;

    void SetData(const std::shared_ptr<Building>& building);
    void SetCallback(OnSelectedBuilding callback) { callback_ = std::move(callback); }
    void OnCellViewClick();
    const std::shared_ptr<Building>& building() const { return building_; }

    static constexpr std::string_view kTypeName = "BuildingCellView";
    template <class V>
    void Describe(V& v) {
        v("_label", label_);
    }

  protected:
    void Awake() override;
    void OnDisable() override { callback_ = nullptr; }
    void OnDestroy() override;

  private:
    std::shared_ptr<Building> building_;
    OnSelectedBuilding callback_;
    platform::SubscriptionSlot click_;  // the button's click, heard while this exists
};

}  // namespace framework_extras::template_ui

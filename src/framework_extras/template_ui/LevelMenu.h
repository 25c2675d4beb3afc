/*
 * Declares a menu that acts as the data source of its own list. The levels live here and are
 * handed to rows as shared pointers, and a model's place in levels_ is also its data index.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework_extras/template_ui/LevelCellView.h"
#include "framework_extras/template_ui/LevelData.h"
#include "framework_extras/template_ui/PlainMenu.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/ListView.h"

namespace framework_extras::template_ui {

// A list of 1000 levels, "Level 0" to "Level 999", rows 100 high, made from the row template.
class LevelMenu : public platform::Cloneable<LevelMenu, PlainMenu>, public platform::ui::IListViewDataSource {
  public:
    static constexpr int kLevelCount = 1000;
    // The same for each row; GetCellViewSize ignores the index.
    static constexpr float kCellSize = 100;

    // May be unset: the levels are then still built, but nothing is loaded into a list.
    platform::Ref<platform::ui::ListView> levelList_;
    platform::Ref<LevelCellView> levelCellViewBlueprint_;

    int GetNumberOfCells(platform::ui::ListView& list) override;
    float GetCellViewSize(platform::ui::ListView& list, int dataIndex) override;
    platform::Ref<platform::Component> GetCellView(platform::ui::ListView& list, int dataIndex,
                                                   int cellIndex) override;
    const std::vector<std::shared_ptr<LevelData>>& levels() const { return levels_; }

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "LevelMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_levelList", levelList_);
        v("_levelCellViewBlueprint", levelCellViewBlueprint_);
    }

  protected:
    void InitializeInternal() override;

  private:
    // Kept from Inject for GetCellView, which needs it after that call has returned.
    platform::ContainerHandle container_;
    std::vector<std::shared_ptr<LevelData>> levels_;
    // Set by the first InitializeInternal, so that a second one neither doubles levels_ nor
    // reloads the list.
    bool hasLevels_ = false;
};

}  // namespace framework_extras::template_ui

/*
 * Declares the heart row widget, whose table, blueprint and parent are set up as data while the
 * pool and spawned hearts are made at run time. The two Refresh overloads share state: the one
 * taking an id remembers the employee and looks up the level, and the one taking a level redraws
 * for that remembered employee.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pools/InternalPool.h"
#include "core/ui/BaseWidget.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/ui/widgets/hearts/HeartInfo.h"
#include "salon/ui/widgets/hearts/HeartWidget.h"

namespace salon::rules {
class IEmployeesSystem;
}

namespace salon::ui::widgets {

// A row of hearts showing an employee's progress through the hearts of its level (none for the main
// character); the hearts per level come from the row's table.
class HeartsDisplayerWidget : public platform::Cloneable<HeartsDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "HeartsDisplayerWidget";
    static constexpr const char* MAIN_CHARACTER_ID = "MAINCHARACTER_ZEDQUARLOW";
    static constexpr int kPooledHearts = 4;

    platform::Ref<HeartWidget> heartWidgetBlueprint;
    platform::Ref<platform::GameObject> heartsParent;
    // Indexed by employee level, starting at 0, so the order of the rows matters.
    std::vector<HeartInfo> heartsInfoByLevel;

    template <class V>
    void Describe(V& v) {
        v("_heartWidgetBlueprint", heartWidgetBlueprint);
        v("_heartsParent", heartsParent);
        v("_heartsInfoByLevel", heartsInfoByLevel);
    }

    HeartsDisplayerWidget() = default;
    // Copies the set-up data only. The services, pool, hearts and last shown level start out
    // empty, so a copy needs its own Inject and initialisation.
    HeartsDisplayerWidget(const HeartsDisplayerWidget& other)
        : Cloneable(other),
          heartWidgetBlueprint(other.heartWidgetBlueprint),
          heartsParent(other.heartsParent),
          heartsInfoByLevel(other.heartsInfoByLevel) {}

    void Inject(platform::DiContainer& container) override;
    void InjectEmployeesSystem(std::shared_ptr<rules::IEmployeesSystem> employeesSystem) {
        employeesSystem_ = std::move(employeesSystem);
    }

    // The employee's level from the employees system.
    void Refresh(const std::string& employeeStaticID);
    // The hearts for a given level of the employee last shown.
    void Refresh(int employeeLevel);

    // With 5 rows, levels 0 to 4 have a row of their own and level 5 counts as the maximum, though
    // Refresh still draws row 4 for it. An empty table makes this true even at level 0.
    [[nodiscard]] bool IsMaxLevel() const {
        return employeeLevel_ >= static_cast<int>(heartsInfoByLevel.size());
    }
    [[nodiscard]] bool IsMainCharacter() const { return employeeStaticID_ == MAIN_CHARACTER_ID; }
    [[nodiscard]] int EmployeeLevel() const { return employeeLevel_; }
    // Stays 0 when no hearts are drawn, as for the main character or an empty table.
    [[nodiscard]] int HeartsToComplete() const { return heartsToComplete_; }
    [[nodiscard]] const std::vector<platform::Ref<HeartWidget>>& Hearts() const { return hearts_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void DespawnHearts();
    static void PlaceInRow(HeartWidget& heart, int index, int count);

    platform::ContainerHandle container_;
    std::shared_ptr<rules::IEmployeesSystem> employeesSystem_;
    std::unique_ptr<core::pools::InternalPool<HeartWidget>> heartsPool_;
    // Hearts now in the row, borrowed from the pool; DespawnHearts gives them back.
    std::vector<platform::Ref<HeartWidget>> hearts_;
    std::string employeeStaticID_;
    int employeeLevel_ = 0;
    int heartsToComplete_ = 0;
};

}  // namespace salon::ui::widgets

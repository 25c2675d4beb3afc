/*
 * Declares the band table and the widget that draws one band of it as a row of pooled hearts. The
 * blueprint, parent and table are configured data, while the pool, the hearts and the counters are
 * built at run time. Services are injected before initialisation, and Refresh may then be called
 * as often as needed.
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
#include "platform/values/Color.h"
#include "salon/ui/framework/hearts/HeartWidget.h"

namespace salon::rules {
class IEmployeesSystem;
}

namespace salon::ui::framework {

// The hearts shown at one employee level: the level of the first heart, how many, and their colour.
struct HeartInfo {
    // The hearts after the first take the following levels, one by one.
    int firstHeartLevel = 0;
    int heartsAmount = 0;
    platform::Color heartColor = platform::Color::White();

    template <class V>
    void Describe(V& v) {
        v("firstHeartLevel", firstHeartLevel);
        v("heartsAmount", heartsAmount);
        v("heartColor", heartColor);
    }
};

// A row of hearts telling an employee's level progress: the hearts of the band its level is in, filled up to
// its level. The main character has none.
class HeartsDisplayerWidget : public platform::Cloneable<HeartsDisplayerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "HeartsDisplayerWidget";
    static constexpr const char* kMainCharacterId = "MAINCHARACTER_ZEDQUARLOW";
    // Passed to the pool when it is created; the length of a row comes from heartsAmount instead.
    static constexpr int kPoolSize = 4;
    template <class V>
    void Describe(V& v) {
        v("_heartWidgetBlueprint", heartWidgetBlueprint);
        v("_heartsParent", heartsParent);
        v("_heartsInfoByLevel", heartsInfoByLevel);
    }

    platform::Ref<HeartWidget> heartWidgetBlueprint;
    platform::Ref<platform::GameObject> heartsParent;
    // Indexed by employee level, starting at 0; levels past the end use the last entry.
    std::vector<HeartInfo> heartsInfoByLevel;

    HeartsDisplayerWidget() = default;
    // Takes over the configured data only. The pool, the hearts, the services and the current
    // level are left out, so a copy never despawns the original's hearts and needs its own
    // injection and initialisation.
    HeartsDisplayerWidget(const HeartsDisplayerWidget& other)
        : Cloneable(other),
          heartWidgetBlueprint(other.heartWidgetBlueprint),
          heartsParent(other.heartsParent),
          heartsInfoByLevel(other.heartsInfoByLevel) {}

    void Inject(platform::DiContainer& container) override;
    void InjectServices(platform::ContainerHandle container,
                        std::shared_ptr<rules::IEmployeesSystem> employees);

    // The employee's level from the employees system.
    void Refresh(const std::string& employeeStaticId);
    // Keeps the employee id of the last refresh by id, so the row stays empty if that was the main
    // character.
    void Refresh(int employeeLevel);

    // With three bands this holds from level 3 on, although level 2 already shows the last band.
    [[nodiscard]] bool IsMaxLevel() const {
        return employeeLevel_ >= static_cast<int>(heartsInfoByLevel.size());
    }
    [[nodiscard]] bool IsMainCharacter() const { return employeeStaticId_ == kMainCharacterId; }
    [[nodiscard]] int EmployeeLevel() const { return employeeLevel_; }
    // Also 0 when no hearts are shown, as for the main character.
    [[nodiscard]] int HeartsToComplete() const { return heartsToComplete_; }
    // The next refresh or disposal replaces the contents, so don't hold on to the elements.
    [[nodiscard]] const std::vector<platform::Ref<HeartWidget>>& Hearts() const { return hearts_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void DespawnAll();

    // Kept from injection until InitializeInternal hands it to the pool.
    platform::ContainerHandle container_;
    std::shared_ptr<rules::IEmployeesSystem> employees_;
    std::shared_ptr<core::pools::InternalPool<HeartWidget>> pool_;
    std::vector<platform::Ref<HeartWidget>> hearts_;
    std::string employeeStaticId_;
    int employeeLevel_ = 0;
    int heartsToComplete_ = 0;
};

}  // namespace salon::ui::framework

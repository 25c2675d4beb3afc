/*
 * Rebuilds the row of hearts from a pool on each refresh. InitializeInternal creates the pool with
 * the injected container, so injection has to come first. A refresh returns the old hearts, picks
 * the band for the level, spawns its hearts and then counts those still empty.
 */
#include "salon/ui/framework/hearts/HeartsDisplayerWidget.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"

namespace salon::ui::framework {

void HeartsDisplayerWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.handle(), container.TryResolve<rules::IEmployeesSystem>());
}

void HeartsDisplayerWidget::InjectServices(platform::ContainerHandle container,
                                           std::shared_ptr<rules::IEmployeesSystem> employees) {
    container_ = std::move(container);
    employees_ = std::move(employees);
}

void HeartsDisplayerWidget::InitializeInternal() {
    pool_ = std::make_shared<core::pools::InternalPool<HeartWidget>>(heartWidgetBlueprint, heartsParent,
                                                                     kPoolSize, container_);
    hearts_.clear();
}

void HeartsDisplayerWidget::DisposeInternal() {
    // Hearts go back while their pool still exists.
    DespawnAll();
    if (pool_) pool_->Dispose();
    pool_.reset();
}

void HeartsDisplayerWidget::DespawnAll() {
    for (const auto& heart : hearts_) {
        // Undoes the Initialize that Refresh gives each spawned heart, before the pool takes it
        // back.
        if (const auto live = heart.Get()) live->Dispose();
        if (pool_) pool_->Despawn(heart);
    }
    hearts_.clear();
}

void HeartsDisplayerWidget::Refresh(const std::string& employeeStaticId) {
    // Stored first, because the call below checks it for the main character.
    employeeStaticId_ = employeeStaticId;
    Refresh(employees_ ? employees_->GetEmployeeLevel(employeeStaticId) : 0);
}

void HeartsDisplayerWidget::Refresh(int employeeLevel) {
    employeeLevel_ = employeeLevel;
    DespawnAll();
    heartsToComplete_ = 0;
    if (IsMainCharacter() || heartsInfoByLevel.empty() || !pool_) return;
    const int last = static_cast<int>(heartsInfoByLevel.size()) - 1;
    // With three bands, level 1 takes the second, level 7 the last, and a negative level the
    // first.
    const HeartInfo& info = heartsInfoByLevel[static_cast<std::size_t>(std::clamp(employeeLevel, 0, last))];
    const auto parent = heartsParent.Get();
    for (int i = 0; i < info.heartsAmount; ++i) {
        const auto heart = pool_->Spawn();
        const auto live = heart.Get();
        if (!live) continue;
        live->gameObject()->SetActive(true);
        if (parent) live->gameObject()->SetParent(parent, false);
        // A first level of 4 and three hearts give levels 4, 5 and 6; at employee level 5 one
        // heart is left to complete.
        live->Initialize(info.firstHeartLevel + i, info.heartColor);
        hearts_.push_back(heart);
    }
    for (const auto& heart : hearts_) {
        const auto live = heart.Get();
        if (!live) continue;
        live->Refresh(employeeLevel_);
        if (!live->IsCompleted()) ++heartsToComplete_;
    }
}

}  // namespace salon::ui::framework

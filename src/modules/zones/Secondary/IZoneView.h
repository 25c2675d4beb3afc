#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/zones/Secondary/ISlotView.h"

namespace modules::zones::Secondary {

// A zone's view in the scene (a scene component: held through Ref, it reads as none once destroyed).
class IZoneView {
  public:
    using SlotViews = std::vector<platform::Ref<ISlotView>>;

    virtual ~IZoneView() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
    [[nodiscard]] virtual std::string TemplateId() const = 0;
    // A level set in the scene; above 0 it is the level of a newly created zone.
    [[nodiscard]] virtual int InitialLevel() const = 0;
    // The view of the enclosing zone, or null.
    [[nodiscard]] virtual platform::Ref<IZoneView> ParentZoneView() const = 0;
    // The slot views, index = slot id; null while the view has no slot list.
    [[nodiscard]] virtual const SlotViews* Slots() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // 0 is the not-built look.
    virtual void ShowLevel(int level) = 0;
    virtual void ShowBuilding() = 0;
    virtual void ShowBuildingProgress(float progress) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnUseStarted() = 0;
    virtual void OnUseFinished() = 0;
    virtual void SetVisualOverrides(const std::vector<int>& levels) = 0;
    virtual void ClearVisualOverrides() = 0;
    virtual void RefreshSlots() = 0;
};

}  // namespace modules::zones::Secondary

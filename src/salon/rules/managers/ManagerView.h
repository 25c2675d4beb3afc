/*
 * Ties a manager's id and type to a scene object that is switched on or off. VeskoManagersService
 * reads the type to decide which views to refresh, then shows the one whose id belongs to the best
 * hired manager and hides the others of that type.
 */
#pragma once

#include <string>

#include "modules/managers/Secondary/IManagerView.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "salon/rules/managers/eManagersType.h"

namespace salon::rules {

// A manager's figure in the salon: active while that manager is the best hired one of its type.
class ManagerView : public platform::Cloneable<ManagerView>,
                    public modules::managers::Secondary::IManagerView {
  public:
    std::string id;
    // Should agree with the type in the manager's record, because the view is compared only with
    // the best hired manager of the type given here.
    eManagersType type = eManagersType::NoAds;
    platform::Ref<platform::GameObject> unlockedObject;

    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] eManagersType Type() const { return type; }
    [[nodiscard]] const platform::Ref<platform::GameObject>& Visual() const { return unlockedObject; }

    // Returns a copy for the interface, while Id() returns a reference valid only as long as this
    // view.
    [[nodiscard]] std::string GetId() const override { return id; }
    void ShowUnlocked() override { SetVisible(true); }
    void ShowLocked() override { SetVisible(false); }

    static constexpr std::string_view kTypeName = "ManagerView";
    template <class V>
    void Describe(V& v) {
        // Fields are passed by reference under these names, so a visitor can fill them as well as
        // read them.
        v("id", id);
        v("type", type);
        v("unlockedObject", unlockedObject);
    }

  private:
    void SetVisible(bool visible) {
        // An unset or destroyed object is skipped, and the call then has no effect.
        if (const auto live = unlockedObject.Get()) live->SetActive(visible);
    }
};

}  // namespace salon::rules

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "modules/managers/Secondary/IManagersView.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "salon/rules/managers/ManagerView.h"

namespace salon::game::economy {

// The scene's figures of the managers, held by the city view. Scene field: "managerViews".
class ManagersView : public platform::Cloneable<ManagersView>,
                     public modules::managers::Secondary::IManagersView {
  public:
    static constexpr std::string_view kTypeName = "ManagersView";

    std::vector<platform::Ref<rules::ManagerView>> managerViews;

    template <class V>
    void Describe(V& v) {
        v("managerViews", managerViews);
    }

    void Initialize() override {}
    // Forgets the figures.
    void Dispose() override { managerViews.clear(); }
    // A new list of the figures still in the scene.
    [[nodiscard]] std::vector<std::shared_ptr<modules::managers::Secondary::IManagerView>> GetManagerViews()
        const override;
};

}  // namespace salon::game::economy

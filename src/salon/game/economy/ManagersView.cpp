/*
 * Builds a new list of the manager views whose scene references still resolve, and the caller
 * shares ownership of each one.
 */
#include "salon/game/economy/ManagersView.h"

namespace salon::game::economy {

std::vector<std::shared_ptr<modules::managers::Secondary::IManagerView>> ManagersView::GetManagerViews()
    const {
    std::vector<std::shared_ptr<modules::managers::Secondary::IManagerView>> views;
    for (const auto& view : managerViews)
        if (view.Get()) views.push_back(view.weak().lock());
    return views;
}

}  // namespace salon::game::economy

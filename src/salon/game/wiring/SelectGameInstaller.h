#pragma once

#include <functional>
#include <utility>

#include "platform/di/Installer.h"
#include "platform/objects/Ref.h"

namespace salon::game::select {
class SelectView;
}  // namespace salon::game::select

namespace salon::game::wiring {

// The game side of the zone selection: the scene's ring as ISelectView, the listener of the select service
// under both its ports, and the tutorials' tap switches, all single.
class SelectGameInstaller : public platform::Installer {
  public:
    SelectGameInstaller(platform::Ref<select::SelectView> selectView, std::function<float()> now)
        : selectView_(std::move(selectView)), now_(std::move(now)) {}

    void InstallBindings(platform::DiContainer& container) override;

  private:
    platform::Ref<select::SelectView> selectView_;
    std::function<float()> now_;
};

}  // namespace salon::game::wiring

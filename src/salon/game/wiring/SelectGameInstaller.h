#pragma once

#include <functional>
#include <utility>

#include "platform/di/Installer.h"
#include "platform/objects/Ref.h"

namespace salon::game::select {

class SelectView;

// The game side of the zone selection: the scene's ring as ISelectView, the listener of the select service
// under both its ports, and the tutorials' tap switches, all single.
class SelectGameInstaller : public platform::Installer {
  public:
    SelectGameInstaller(platform::Ref<SelectView> selectView, std::function<float()> now)
        : _selectView(std::move(selectView)), _now(std::move(now)) {}

    void InstallBindings(platform::DiContainer& container) override;

  private:
    platform::Ref<SelectView> _selectView;
    std::function<float()> _now;
};

}  // namespace salon::game::select

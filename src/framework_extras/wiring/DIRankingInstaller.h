#pragma once

#include <memory>
#include <string_view>

#include "framework_extras/ranking/RankingSettings.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::wiring {

// Binds the ranking settings (the installer's asset, defaults without one) and the template game's
// ranking cache, made at once, as itself, as IRankingController and as the live ranking state that
// ranking replies populate. The cache's clock is the engine's real time since start-up.
class DIRankingInstaller : public platform::Cloneable<DIRankingInstaller>, public platform::Installer {
  public:
    std::shared_ptr<ranking::RankingSettings> settings;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIRankingInstaller";
    template <class V>
    void Describe(V&) {}
};

}  // namespace framework_extras::wiring

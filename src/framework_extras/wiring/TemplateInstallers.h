#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::wiring {

// The game template's installers, one per feature; which of them a scene installs is scene data.

// The template's registries: building, character, inventory, item, player, progress, arenas, statistics and
// chest, each one instance under its registry interface and its own type, made with the container.
class DIWarehousesInstaller : public platform::Cloneable<DIWarehousesInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIWarehousesInstaller";
};

// The building factory, the rules engine (empty, main building "MAIN_BUILDING") and the building system.
class DIBuildingInstaller : public platform::Cloneable<DIBuildingInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIBuildingInstaller";
};

// The buildings events dispatcher, initialised and ticked by its container.
class DIBuildingsEventsDispatcher : public platform::Cloneable<DIBuildingsEventsDispatcher>,
                                    public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIBuildingsEventsDispatcher";
};

class DICharacterInstaller : public platform::Cloneable<DICharacterInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DICharacterInstaller";
};

class DIChestInstaller : public platform::Cloneable<DIChestInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIChestInstaller";
};

class DIItemInstaller : public platform::Cloneable<DIItemInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIItemInstaller";
};

// The inventory wrapper's factory.
class DIInventoryServiceInstaller : public platform::Cloneable<DIInventoryServiceInstaller>,
                                    public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIInventoryServiceInstaller";
};

class DIPlayerInstaller : public platform::Cloneable<DIPlayerInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIPlayerInstaller";
};

class DIInboxSystemInstaller : public platform::Cloneable<DIInboxSystemInstaller>,
                               public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIInboxSystemInstaller";
};

class DIFriendSystemInstaller : public platform::Cloneable<DIFriendSystemInstaller>,
                                public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIFriendSystemInstaller";
};

// The quest and group factories and registries, and the quests system, made with the container.
class DIQuestsSystemInstaller : public platform::Cloneable<DIQuestsSystemInstaller>,
                                public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIQuestsSystemInstaller";
};

// The season and reward factories, their registries and the season system.
class DISeasonsInstaller : public platform::Cloneable<DISeasonsInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DISeasonsInstaller";
};

// The framework's empty base for factory installers.
class DIFactoriesInstaller : public platform::Cloneable<DIFactoriesInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer&) override {}
    static constexpr std::string_view kTypeName = "DIFactoriesInstaller";
};

}  // namespace framework_extras::wiring

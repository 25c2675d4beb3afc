#pragma once

#include <string>
#include <string_view>

#include "core/achievements/IAchievementsContainer.h"
#include "core/wiring/DiAchievementSystemInstaller.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::template_ui {

// Example platform containers: "ACHIEVEMENT_01" maps to a placeholder id; every other name to nothing.
class AndroidAchievementsContainer : public core::IAchievementsContainer {
  public:
    static constexpr std::string_view kAchievement01Id = "ANDROID_PLACEHOLDER_ACHIEVEMENT_01";
    [[nodiscard]] std::string GetAchivementNativeId(const std::string& name) const override;
};

class iOSAchievementsContainer : public core::IAchievementsContainer {
  public:
    static constexpr std::string_view kAchievement01Id = "IOS_PLACEHOLDER_ACHIEVEMENT_01";
    [[nodiscard]] std::string GetAchivementNativeId(const std::string& name) const override;
};

// The achievements installer of the examples: each platform's container as the single
// IAchievementsContainer.
class DiAchievementSystemInstallerExampe : public platform::Cloneable<DiAchievementSystemInstallerExampe>,
                                           public core::DiAchievementSystemInstaller {
  public:
    static constexpr std::string_view kTypeName = "DiAchievementSystemInstallerExampe";

    void InstallAndroidContainer(platform::DiContainer& container) override;
    void InstalliOSContainer(platform::DiContainer& container) override;
};

}  // namespace framework_extras::template_ui

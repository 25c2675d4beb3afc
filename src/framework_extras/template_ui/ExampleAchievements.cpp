/*
 * Turns an achievement name into the id of one platform, and binds that platform's lookup class in
 * the container as a single IAchievementsContainer.
 */
#include "framework_extras/template_ui/ExampleAchievements.h"

#include "platform/di/DiContainer.h"

namespace framework_extras::template_ui {

namespace {
constexpr std::string_view kAchievement01 = "ACHIEVEMENT_01";
}

std::string AndroidAchievementsContainer::GetAchivementNativeId(const std::string& name) const {
    // The comparison is exact, so case matters, and the view constant is copied into a string the
    // caller owns.
    return name == kAchievement01 ? std::string(kAchievement01Id) : std::string();
}

std::string iOSAchievementsContainer::GetAchivementNativeId(const std::string& name) const {
    // The unqualified id constant resolves to this class's own, not the Android one.
    return name == kAchievement01 ? std::string(kAchievement01Id) : std::string();
}

void DiAchievementSystemInstallerExampe::InstallAndroidContainer(platform::DiContainer& container) {
    container.Bind<core::IAchievementsContainer>().To<AndroidAchievementsContainer>().AsSingle();
}

void DiAchievementSystemInstallerExampe::InstalliOSContainer(platform::DiContainer& container) {
    container.Bind<core::IAchievementsContainer>().To<iOSAchievementsContainer>().AsSingle();
}

}  // namespace framework_extras::template_ui

/*
 * Picks a language code and switches the localisation tables to it. DoStart wraps the whole choice
 * in a guard, so an exception from SwitchLanguage becomes a log line and the task still completes.
 */
#include "core/kernel/TaskInitLocale.h"

#include <exception>
#include <stdexcept>

#include "core/debug/Debug.h"
#include "core/kernel/KernelSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/localization/Localization.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"

namespace core::kernel {

void TaskInitLocale::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    // A lookup that finds nothing leaves the earlier pointer in place instead of clearing it.
    if (auto settings = container.TryResolve<KernelSettings>()) kernelSettings_ = std::move(settings);
    if (auto localization = container.TryResolve<platform::Localization>())
        localization_ = std::move(localization);
    application_.Inject(container);
}

void TaskInitLocale::DoStart() {
    // Raised before the attempt, so a failed switch is not retried on a later run.
    dontRunAgain = true;
    platform::GuardedOr([this] { SwitchLanguage(); },
                        [](const std::string& message) {
                            platform::Log::Error("Local localization loading exception: " + message);
                        });
    Complete();
}

void TaskInitLocale::SwitchLanguage() {
    if (!localization_) throw std::runtime_error("no localisation tables are bound");
    const auto* application = application_.Get(*this);
    const auto forced = kernelSettings_ ? kernelSettings_->forcedLanguage : LANGUAGE_CODE::DISABLED;
    // The device language is the default; a forced one replaces it only when an application is
    // available and reports a debug build. Otherwise forcedLanguage is ignored.
    platform::LanguageCode code = localization_->DeviceLanguageCode();
    if (forced != LANGUAGE_CODE::DISABLED && application && core::Debug::isDebugBuild(*application)) {
        // Every forced language has a namesake among the tables' codes.
        const auto parsed = platform::ParseLanguageCode(kernel::ToString(forced));
        if (!parsed)
            throw std::runtime_error("the tables know no language " + std::string(kernel::ToString(forced)));
        code = *parsed;
    }
    // A refused switch comes back as false, not as an exception, so it needs its own log line.
    if (!localization_->SwitchLanguage(code)) platform::Log::Error("Local localization loading failed");
}

}  // namespace core::kernel

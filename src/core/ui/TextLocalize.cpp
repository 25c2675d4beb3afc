/*
 * Looks up the text for a key and writes it into the label on the same object, at start and again
 * on each language change.
 */
#include "core/ui/TextLocalize.h"

#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"

namespace core::ui {

void TextLocalize::Inject(platform::DiContainer& container) {
    // Tables set earlier stay in place when the container has none.
    if (auto localization = container.TryResolve<platform::Localization>())
        localization_ = std::move(localization);
}

void TextLocalize::Localize() {
    const auto label = GetComponent<platform::ui::Text>();
    if (!label) return;
    // Checked before the tables, so a label without a key is blanked without an error even when no
    // tables are set.
    if (key.empty()) {
        label->text.clear();
        return;
    }
    if (!localization_) {
        // The gap shows on screen as the key, as for a key the tables lack.
        platform::Log::Error("#UI# TextLocalize on " + name() +
                             " has no localisation tables; showing its key");
        label->text = key;
        return;
    }
    label->text = localization_->Get(key, sheet);
}

void TextLocalize::SwitchLanguage(std::string_view code) {
    (void)code;
    Localize();
}

}  // namespace core::ui

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "salon/rules/styles/Secondary/INewStylesAvailableService.h"

namespace modules::statistics::Primary {
class IStatisticsSystem;
}
namespace salon::rules {
class IStylesSystem;
}

namespace salon::game {

// A style is new and unchecked when its first level can be unlocked and its statistic
// "STYLE_CHECKED_<id>" is 0 or less; the mark is saved with the statistics.
class NewStylesAvailableService : public rules::Secondary::INewStylesAvailableService {
  public:
    static constexpr std::string_view STYLE_CHECKED_PREFIX = "STYLE_CHECKED_";

    NewStylesAvailableService(std::shared_ptr<rules::IStylesSystem> stylesSystem,
                              std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics);

    [[nodiscard]] bool IsNewStyleAvailableAndUnchecked(rules::eStyleType styleType) const override;
    [[nodiscard]] bool IsNewStyleAvailableAndUnchecked(const rules::StyleController& style) const override;
    void SetStyleAsChecked(const rules::StyleController& style, bool isChecked = true) override;
    [[nodiscard]] bool IsStyleChecked(const rules::StyleController& style) const override;
    // For a service made before the styles system that holds it.
    void AttachStylesSystem(const std::shared_ptr<rules::IStylesSystem>& stylesSystem) {
        stylesSystem_ = stylesSystem;
    }

  private:
    [[nodiscard]] static std::string CheckedKey(const rules::StyleController& style);

    // Weak: the styles system holds this service through its styles.
    std::weak_ptr<rules::IStylesSystem> stylesSystem_;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics_;
};

}  // namespace salon::game

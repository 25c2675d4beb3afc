#include "salon/game/cutscenes/ActorsStyleService.h"

#include "platform/values/Random.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleModel.h"

namespace salon::game::cutscenes {

ActorsStyleService::ActorsStyleService(std::shared_ptr<rules::IStylesSystem> stylesSystem,
                                       std::shared_ptr<platform::Random> random)
    : stylesSystem_(std::move(stylesSystem)),
      random_(random ? std::move(random) : std::make_shared<platform::Random>()) {}

std::shared_ptr<rules::StyleController> ActorsStyleService::GetRandomStyle(rules::eStyleType type) {
    if (!stylesSystem_) return nullptr;
    const auto& styles = stylesSystem_->Styles();
    const auto it = styles.find(type);
    if (it == styles.end() || it->second.empty()) return nullptr;
    return it->second[static_cast<std::size_t>(random_->Range(0, static_cast<int>(it->second.size())))];
}

std::shared_ptr<rules::StyleController> ActorsStyleService::GetStyle(rules::eStyleType type,
                                                                     int blueprintIndex) {
    if (stylesSystem_) {
        const auto& styles = stylesSystem_->Styles();
        if (const auto it = styles.find(type); it != styles.end()) {
            for (const auto& style : it->second) {
                if (style && style->Model() && style->Model()->StaticModel().blueprintIndex == blueprintIndex)
                    return style;
            }
        }
    }
    return GetRandomStyle(type);
}

}  // namespace salon::game::cutscenes

#pragma once

#include <memory>
#include <string_view>

#include "data/records/gacha/GachaPrizesModel.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::template_ui {

// The view of one gacha prize: Show lays out the prize's id, amount and highlight in that order.
class GachaPrizeView : public platform::Cloneable<GachaPrizeView> {
  public:
    using Prize = data::records::gacha::GachaPrizesModel;

    // Stores the prize, then shows it.
    virtual void Setup(const Prize& prize);
    void Show();
    const Prize& model() const { return model_; }

    static constexpr std::string_view kTypeName = "GachaPrizeView";

  protected:
    virtual void SetupJson() {}
    virtual void SetupValue() {}
    virtual void SetupHighlitght() {}

    Prize model_;
};

}  // namespace framework_extras::template_ui

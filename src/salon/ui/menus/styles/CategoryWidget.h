/*
 * Holds the level images and the last category set; the images are switched only by SetCategory,
 * not by initialisation.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "salon/rules/styles/StyleEnums.h"

namespace salon::ui::menus::styles {

// A style's category: the level image of its number (basic 0, advanced 1, elaborated 2), the others hidden.
class CategoryWidget : public platform::Cloneable<CategoryWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "CategoryWidget";
    template <class V>
    void Describe(V& v) {
        v("_categoryLevelImages", categoryLevelImages);
    }

    // Order matters: the position in the list is the category's number, so index 1 has to hold the
    // advanced image.
    std::vector<platform::Ref<platform::ui::Image>> categoryLevelImages;

    CategoryWidget() = default;
    // The category is not copied; a copy reports Basic until SetCategory is called on it.
    CategoryWidget(const CategoryWidget& other)
        : Cloneable(other), categoryLevelImages(other.categoryLevelImages) {}

    void SetCategory(rules::eStyleCategory category);
    [[nodiscard]] rules::eStyleCategory StyleCategory() const { return category_; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    // This default does not touch the images, which keep their own state until the first
    // SetCategory.
    rules::eStyleCategory category_ = rules::eStyleCategory::Basic;
};

}  // namespace salon::ui::menus::styles

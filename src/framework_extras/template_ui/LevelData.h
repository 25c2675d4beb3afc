#pragma once

#include <string>

#include "core/mvc/IModel.h"

namespace framework_extras::template_ui {

// One row of the level list.
class LevelData : public core::mvc::IModel {
  public:
    std::string text;

    std::string Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }

  private:
    std::string id_;
};

}  // namespace framework_extras::template_ui

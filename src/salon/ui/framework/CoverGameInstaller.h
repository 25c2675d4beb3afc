#pragma once

#include "platform/di/Installer.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace salon::ui::framework {

// Binds ICoverService to a CoverService over the panel the UI installer hands over.
class CoverGameInstaller final : public platform::Installer {
  public:
    CoverGameInstaller(platform::Ref<platform::ui::CanvasGroup> cover,
                       platform::Ref<platform::ui::Image> coverImage)
        : cover_(std::move(cover)), coverImage_(std::move(coverImage)) {}

    void InstallBindings(platform::DiContainer& container) override;

  private:
    platform::Ref<platform::ui::CanvasGroup> cover_;
    platform::Ref<platform::ui::Image> coverImage_;
};

}  // namespace salon::ui::framework

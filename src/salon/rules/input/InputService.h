#pragma once

#include <memory>
#include <string>

#include "platform/objects/Ref.h"
#include "salon/rules/input/IInputService.h"

namespace core::ui {
class FilteredInputModule;
}
namespace modules::select::Primary {
class ISelectService;
}

namespace salon::rules {

// One lock for both kinds of touch: the interface input module's filter and the selection's name filter
// are set to the same name, and an unlock clears both. Locks do not stack: the last name wins and a single
// unlock frees everything. Locking to the input module's lock-all name (no object carries it) blocks every
// press and tap until the next unlock.
class InputService final : public IInputService {
  public:
    InputService(platform::Ref<core::ui::FilteredInputModule> inputModule,
                 std::shared_ptr<modules::select::Primary::ISelectService> selectService)
        : inputModule_(std::move(inputModule)), selectService_(std::move(selectService)) {}

    void LockInput(const std::string& allowedElementName) override;
    void UnlockInput() override;

  private:
    platform::Ref<core::ui::FilteredInputModule> inputModule_;
    std::shared_ptr<modules::select::Primary::ISelectService> selectService_;
};

}  // namespace salon::rules

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/pages/GameEditorPage.h"
#include "platform/objects/Ref.h"

namespace core::kernel {
class Kernel;
}

namespace devtools::pages {

// "TestUI": every widget helper on sample values, and a button that pushes the "TestUI2" page.
class TestUIGameEditorMenu final : public GameEditorPage {
  public:
    static std::shared_ptr<TestUIGameEditorMenu> instance();
    TestUIGameEditorMenu() : GameEditorPage("TestUI", true) {}

    void Enable() override;
    void Disable() override {}
    void DrawEditor() override;

    platform::Ref<core::kernel::Kernel> kernel;
    const std::vector<std::string> values_{"Value1", "Value2", "Value3"};
    bool test1_ = false;
    int test2_ = 0;
    float test3_ = 0.0f;
    std::string test4_;
    int test5_ = 0;
    bool test5Open_ = false;
    std::string test6_;
    bool test6Open_ = false;
    bool collapsibleOpen_ = false;
};

// "TestUI2": reached from TestUI only; "Back" returns to the page below.
class TestUIGameEditorMenu2 final : public GameEditorPage {
  public:
    static std::shared_ptr<TestUIGameEditorMenu2> instance();
    TestUIGameEditorMenu2() : GameEditorPage("TestUI2", false) {}

    void Enable() override { ResetScroll(); }
    void Disable() override {}
    void DrawEditor() override;

    std::string test1_;
};

}  // namespace devtools::pages

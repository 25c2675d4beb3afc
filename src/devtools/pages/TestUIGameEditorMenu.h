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
    const std::vector<std::string> _values{"Value1", "Value2", "Value3"};
    bool _test1 = false;
    int _test2 = 0;
    float _test3 = 0.0f;
    std::string _test4;
    int _test5 = 0;
    bool _test5Open = false;
    std::string _test6;
    bool _test6Open = false;
    bool _collapsibleOpen = false;
};

// "TestUI2": reached from TestUI only; "Back" returns to the page below.
class TestUIGameEditorMenu2 final : public GameEditorPage {
  public:
    static std::shared_ptr<TestUIGameEditorMenu2> instance();
    TestUIGameEditorMenu2() : GameEditorPage("TestUI2", false) {}

    void Enable() override { ResetScroll(); }
    void Disable() override {}
    void DrawEditor() override;

    std::string _test1;
};

}  // namespace devtools::pages

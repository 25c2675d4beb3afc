/*
 * Declares an installer whose list of tutorial controllers is read through Describe and ends up as
 * one binding per present entry.
 */
#pragma once

#include <string_view>
#include <vector>

#include "modules/coretutorial/TutorialController.h"
#include "platform/di/Installer.h"
#include "platform/objects/Described.h"
#include "platform/objects/Ref.h"

namespace modules::wiring {

// Binds each listed tutorial controller under its progress id ("tutorial_<id>").
class DITutorialControllersInstaller : public platform::Described<DITutorialControllersInstaller>,
                                       public platform::Installer {
  public:
    // Two entries with the same progress id produce two bindings under that id, so ids need to be
    // distinct; an empty list binds nothing.
    std::vector<platform::Ref<coretutorial::TutorialController>> controllers;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DITutorialControllersInstaller";
    template <class V>
    void Describe(V& v) {
        v("controllers", controllers);
    }
};

}  // namespace modules::wiring

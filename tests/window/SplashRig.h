#pragma once

// The game booted against its local server up to the splash screen that offers its enter button, without
// pressing it.

#include <chrono>
#include <functional>
#include <thread>

#include "core/app/Application.h"
#include "core/ui/ButtonBase.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/RectTransform.h"
#include "salon/game/LocalGameRig.h"

namespace windowtest {

class SplashRig {
  public:
    SplashRig() { rig.options.autoEnter = false; }

    core::app::Application MakeApplication() const {
        return core::app::Application(rig.options, rig.connection.Registration());
    }

    // Runs `frame` (one 60 Hz frame of the application) until `done` holds, at most 20 s.
    static bool RunUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Whether the splash is shown with its enter button ready for a press.
    bool EnterOffered(const core::app::Application& application) const {
        const auto button = EnterButton(application);
        return log.Contains("#UI# Element SplashScreen finished showing.") && button &&
               button->Interactable();
    }
    static platform::Ref<core::ui::ButtonBase> EnterButton(const core::app::Application& application) {
        const auto object =
            const_cast<core::app::Application&>(application).engine().world().Find("EnterButton");
        return object ? object->GetComponent<core::ui::ButtonBase>() : platform::Ref<core::ui::ButtonBase>();
    }
    static platform::Rect ScreenRectOf(core::app::Application& application, const char* name) {
        const auto object = application.engine().world().Find(name);
        const auto rect = object ? object->GetComponent<platform::ui::RectTransform>() : nullptr;
        return rect ? rect->worldRect() : platform::Rect();
    }

    platform::LogCapture log;
    gametest::LocalGameRig rig;
};

}  // namespace windowtest

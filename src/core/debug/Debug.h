#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/Color.h"
#include "platform/values/Vector.h"

namespace platform {
class ApplicationState;
class Object;
}  // namespace platform

namespace core {

// The game code's logging facade. Its public logging operations do nothing (a message costs only its
// construction); framework code writes to the engine log directly. The InternalLog family is the way
// through to the engine log, for code that must be heard.
class Debug {
  public:
    Debug() = delete;

    // The engine's development-build flag.
    [[nodiscard]] static bool isDebugBuild(const platform::ApplicationState& application);

    // Switch the engine log on or off: silences or restores every line, the framework's included.
    static void EnableLogs();
    static void DisableLogs();

    template <class M>
    static void Log(const M&) {}
    template <class M>
    static void Log(const M&, const platform::Object*) {}
    template <class M>
    static void LogFormat(const M&) {}
    template <class M>
    static void LogFormat(const M&, const platform::Object*) {}
    template <class M>
    static void LogWarning(const M&) {}
    template <class M>
    static void LogWarning(const M&, const platform::Object*) {}
    template <class M>
    static void LogWarningFormat(const M&) {}
    template <class M>
    static void LogWarningFormat(const M&, const platform::Object*) {}
    template <class M>
    static void LogError(const M&) {}
    template <class M>
    static void LogError(const M&, const platform::Object*) {}
    template <class M>
    static void LogErrorFormat(const M&) {}
    template <class M>
    static void LogErrorFormat(const M&, const platform::Object*) {}
    static void LogException(const std::exception&) {}
    static void LogException(const std::exception&, const platform::Object*) {}
    template <class M>
    static void Assert(const M&) {}
    template <class M>
    static void Assert(const M&, const platform::Object*) {}
    template <class M>
    static void AssertFormat(const M&) {}
    template <class M>
    static void AssertFormat(const M&, const platform::Object*) {}
    static void Break() {}

    static void DrawRay(const platform::Vector3&, const platform::Vector3&) {}
    static void DrawRay(const platform::Vector3&, const platform::Vector3&, const platform::Color&) {}
    static void DrawRay(const platform::Vector3&, const platform::Vector3&, const platform::Color&, float) {}
    // The engine's debug lines; this engine has no renderer, so there is nothing to draw them on.
    static void DrawLine(const platform::Vector3& a, const platform::Vector3& b);
    static void DrawLine(const platform::Vector3& a, const platform::Vector3& b,
                         const platform::Color& color);
    static void DrawLine(const platform::Vector3& a, const platform::Vector3& b, const platform::Color& color,
                         float distance);

    // Straight to the engine log at that level. The engine log has no context column, so the sender
    // is not shown.
    static void InternalLog(std::string_view message, const platform::Object* sender = nullptr);
    static void InternalLogWarning(std::string_view message, const platform::Object* sender = nullptr);
    static void InternalLogError(std::string_view message, const platform::Object* sender = nullptr);
    // Formatted: "{0}" stands for the sender's name (the only format argument); "{{" and "}}" for braces.
    static void InternalLogFormat(std::string_view format, const platform::Object* sender = nullptr);
    static void InternalLogWarningFormat(std::string_view format, const platform::Object* sender = nullptr);
    static void InternalLogErrorFormat(std::string_view format, const platform::Object* sender = nullptr);
    template <class M>
    static void InternalLogAssert(const M&, const platform::Object* = nullptr) {}
    template <class M>
    static void InternalLogAssertFormat(const M&, const platform::Object* = nullptr) {}
    static void InternalLogException(const std::exception& exception,
                                     const platform::Object* sender = nullptr);

    // Splits the text into pieces of `length` UTF-16 units, the last one shorter; no pieces for an empty
    // text or a length below 1.
    [[nodiscard]] static std::vector<std::u16string> Chop(std::u16string_view value, int length);
};

}  // namespace core

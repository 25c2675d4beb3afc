/*
 * Declares the checks that callers use, with the message and mode they get by default. A caller
 * passes the expected value first and the received one second, and may act on the returned
 * condition; the reporting happens behind the interface.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/assertions/AssertedObject.h"
#include "core/assertions/EErrorMode.h"
#include "platform/di/Lifecycle.h"

namespace core {

// Used when a caller gives no message, so such reports can be told apart only by their values and
// stack.
inline constexpr std::string_view kDefaultAssertionMessage = "Failed Assertion";

// Checks that report a failed expectation to analytics and otherwise change nothing: each returns its
// plain condition, whatever the mode. Texts may be none (std::nullopt); two none texts are equal.
class IAssertionSystem : public platform::IInitializable, public platform::IDisposable {
  public:
    using Text = std::optional<std::string>;

    // Default arguments follow the static type of the call. The overrides in AssertionSystem
    // declare none, so the short forms work through this interface, while calls on the concrete
    // class must pass message and mode.
    virtual bool IsEqual(const AssertedObject& expected, const AssertedObject& received,
                         std::string_view errorMessage = kDefaultAssertionMessage,
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsEqual(int expected, int received, std::string_view errorMessage = kDefaultAssertionMessage,
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    // Both values should be floats: an int paired with a float, or two doubles, fits this overload
    // and the int one equally well and does not compile.
    virtual bool IsEqual(float expected, float received,
                         std::string_view errorMessage = kDefaultAssertionMessage,
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsEqual(const Text& expected, const Text& received,
                         std::string_view errorMessage = kDefaultAssertionMessage,
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(const AssertedObject& expected, const AssertedObject& received,
                            std::string_view errorMessage = kDefaultAssertionMessage,
                            EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(int expected, int received,
                            std::string_view errorMessage = kDefaultAssertionMessage,
                            EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(float expected, float received,
                            std::string_view errorMessage = kDefaultAssertionMessage,
                            EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsNotEqual(const Text& expected, const Text& received,
                            std::string_view errorMessage = kDefaultAssertionMessage,
                            EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    // Returns `received` itself, so the check can stand inside an if.
    virtual bool IsTrue(bool received, std::string_view errorMessage = kDefaultAssertionMessage,
                        EErrorMode errorMode = EErrorMode::OnFalse) = 0;
    virtual bool IsFalse(bool received, std::string_view errorMessage = kDefaultAssertionMessage,
                         EErrorMode errorMode = EErrorMode::OnFalse) = 0;
};

}  // namespace core

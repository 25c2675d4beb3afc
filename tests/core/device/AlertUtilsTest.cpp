/*
 * Checks that showing an alert only writes a log line and never runs the callback, so a caller
 * cannot rely on a button press arriving.
 */
#include <gtest/gtest.h>

#include "core/device/AlertUtils.h"
#include "platform/log/LogCapture.h"

namespace core {
namespace {

TEST(AlertUtilsTest, AlertsOnlyWarnAndNeverCallBack) {
    platform::Localization localization;
    platform::LogCapture log;
    int calls = 0;
    const NativeAlert::ButtonCallback callback = [&](int) { ++calls; };
    NativeAlert::ShowDisconnectionAlert(localization, callback);
    NativeAlert::ShowQuitAlert(localization, callback);
    NativeAlert::ClearAlertCallback(callback);
    EXPECT_EQ(log.Count("ShowAlert"), 2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace core

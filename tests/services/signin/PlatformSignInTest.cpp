/*
 * Checks that PlatformSignIn passes on the result of the authentication system it wraps, and that
 * it fails cleanly when it wraps none. One table drives three situations through the same calls: a
 * forced success, a refusal and a null system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/MemoryPreferences.h"
#include "services/signin/EditorAuthenticationSystem.h"
#include "services/signin/PlatformSignIn.h"

namespace services::signin {
namespace {

// The account layer's port answers as the authentication system under it; with none, nothing signs in.
TEST(PlatformSignInTest, AnswersAsTheAuthenticationSystemAndRefusesWithoutOne) {
    struct Case {
        const char* name;
        bool hasSystem;
        bool forceSocial;
        std::optional<std::string> userId;
        bool authenticated;
        std::string network;
    };
    // Shared by the rows on purpose or not, a success in the first row must not make the later
    // rows count as signed in.
    const auto preferences = std::make_shared<platform::MemoryPreferences>();
    for (const auto& row : {Case{"signs in", true, true, "forcedSocialUserId000001", true, "Editor"},
                            Case{"refused", true, false, std::nullopt, false, "Editor"},
                            Case{"no system", false, false, std::nullopt, false, ""}}) {
        SCOPED_TRACE(row.name);
        // Stays null in the "no system" row, which is how PlatformSignIn is given nothing to ask.
        std::shared_ptr<EditorAuthenticationSystem> system;
        if (row.hasSystem) {
            system = std::make_shared<EditorAuthenticationSystem>(preferences);
            system->forceEditorSocial_ = row.forceSocial;
        }
        PlatformSignIn signIn(system);
        std::optional<std::string> signedInAs;
        bool failed = false;
        signIn.Authenticate([&](const std::optional<std::string>& id) { signedInAs = id; },
                            [&](const std::string&) { failed = true; });
        EXPECT_EQ(signedInAs, row.userId);
        // The error callback must run in both failing rows, so a caller is not left waiting when
        // there is no system.
        EXPECT_EQ(failed, !row.authenticated);
        EXPECT_EQ(signIn.IsAuthenticated(), row.authenticated);
        EXPECT_EQ(signIn.GetUserId(), row.userId);
        // The network name depends on having a system, not on being signed in: the refused row
        // still answers "Editor", and the row without a system gives an empty string.
        EXPECT_EQ(signIn.SocialNetworkName(), row.network);
    }
}

}  // namespace
}  // namespace services::signin

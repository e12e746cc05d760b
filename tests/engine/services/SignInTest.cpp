/*
 * Checks that signing in creates one player identity for a data folder, keeps it in a file there
 * and finds it again at the next start. Each sign-in runs with an Engine of its own, and the
 * answer comes when that engine steps a frame. A damaged identity file makes the sign-in fail and
 * stays as it is.
 */
#include "engine/services/SignIn.hpp"

#include "DataFolder.hpp"
#include "engine/Log.hpp"
#include "engine/Engine.hpp"
#include "engine/services/ServicesSystem.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

namespace {
using engine::SignIn;

// Signs in as a fresh start of the game would and returns the answer given a frame later.
std::optional<bool> SignInOnce(SignIn& service) {
    engine::Engine game;
    engine::ServicesSystem::Install(game);
    std::optional<bool> answer;
    // The callback writes to a local by reference, so the step that delivers the answer must run
    // before this function returns.
    service.Authenticate([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer.has_value()) << "the answer never comes inside the call";
    game.Step();
    // An empty result means that no answer came. It equals neither true nor false, so the callers'
    // comparisons fail in that case too.
    return answer;
}

TEST(SignIn, PlayerIdStaysTheSameAcrossStartsWithOneDataFolder) {
    DataFolder folder;
    // The capture starts before the first sign-in, so it also covers the moment when the identity
    // is created.
    engine::LogCapture log;
    SignIn firstStart;
    ASSERT_EQ(SignInOnce(firstStart), true);
    SignIn secondStart;

    ASSERT_EQ(SignInOnce(secondStart), true);

    EXPECT_TRUE(secondStart.IsAuthenticated());
    EXPECT_EQ(secondStart.PlayerId(), firstStart.PlayerId());
    EXPECT_EQ(secondStart.AccountSecret(), firstStart.AccountSecret());
    EXPECT_EQ(firstStart.PlayerId().size(), 32u);
    EXPECT_EQ(firstStart.AccountSecret().size(), 64u);
    EXPECT_FALSE(log.Contains(firstStart.AccountSecret())) << "the account secret is never logged";
    EXPECT_FALSE(log.Contains(firstStart.PlayerId())) << "the account id is never logged";
    struct stat info{};
    ASSERT_EQ(::stat((folder.Root() / SignIn::kFileName).c_str(), &info), 0);
    // The mask keeps the permission bits of the group and of others: mode 0600 leaves 0 and
    // passes, while 0644 leaves 044 and fails.
    EXPECT_EQ(info.st_mode & 0077, 0u) << "only the player may read the identity file";
}

TEST(SignIn, AnotherDataFolderIsAnotherPlayer) {
    std::string firstId;
    {
        DataFolder first;
        SignIn service;
        ASSERT_EQ(SignInOnce(service), true);
        firstId = service.PlayerId();
    }
    DataFolder second("-other");
    SignIn service;

    ASSERT_EQ(SignInOnce(service), true);

    EXPECT_NE(service.PlayerId(), firstId);
}

TEST(SignIn, FailSwitchAndDamagedIdentityRefuseSignInAndKeepTheFile) {
    DataFolder folder;
    SignIn service;
    SignIn::SetFailSignIn(true);
    EXPECT_EQ(SignInOnce(service), false);
    SignIn::SetFailSignIn(false);
    EXPECT_FALSE(service.IsAuthenticated());
    // This is valid JSON but no usable identity: the id has 2 characters where a created one has
    // 32, and there is no secret.
    ASSERT_TRUE(engine::Files::Data().Write(SignIn::kFileName, "{\"player_id\":\"12\"}"));

    EXPECT_EQ(SignInOnce(service), false);

    EXPECT_TRUE(service.PlayerId().empty());
    EXPECT_EQ(engine::Files::Data().Read(SignIn::kFileName), "{\"player_id\":\"12\"}")
        << "a damaged identity is never replaced by a new player";
}

}  // namespace

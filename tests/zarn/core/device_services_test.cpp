/*
 * Checks the components that reach the device through Phone::Services(): a test sets fields or
 * raises events there, then looks at callbacks, counters and warnings. Configs, preferences,
 * lifecycle events and Phone are reached through static calls, so their state is not tied to a
 * test's objects. The fixture resets Phone before each test.
 */
#include "engine/frame_loop.h"
#include "platform/services/phone.h"
#include "support/engine_test.h"
#include "zarn/core/configs.h"
#include "zarn/core/host/app_rating.h"
#include "zarn/core/host/game_prefs.h"
#include "zarn/core/host/lifecycle.h"
#include "zarn/core/host/social_login.h"
#include "zarn/core/utils/semaphore_slim_extensions.h"

namespace {

using namespace Zarn;
using testing::ElementsAre;

class DeviceServices : public EngineTest {
protected:
    DeviceServices() { Phone::Reset(); }

    Object& m_host = Object::Create("Host");
};

TEST_F(DeviceServices, AConfigIsOneSharedCopyOfItsFile) {
    BackendConfig::Instance().Env = "changed";
    EXPECT_EQ(BackendConfig::Instance().Env, "changed");
    // Installing a freshly loaded copy drops the edit made above, so Env reads "local" again.
    BackendConfig::Install(BackendConfig::Load());
    EXPECT_EQ(BackendConfig::Instance().Env, "local");
    EXPECT_THROW(ReadConfig("Configs/Missing", {}), std::runtime_error);
}

TEST_F(DeviceServices, ThePrefixAppliesToAllButDeleteAll) {
    GamePrefs::SetInt("plain", 1);
    GamePrefs::SetPrefix("game");
    GamePrefs::SetString("name", "Ada");
    // Under the prefix the lookup goes to "game.plain", which was never set, so the default comes
    // back.
    EXPECT_EQ(GamePrefs::GetInt("plain", -1), -1);
    GamePrefs::SetPrefix("");
    EXPECT_EQ(GamePrefs::GetString("game.name"), "Ada");

    GamePrefs::SetPrefix("game");
    // Run with a prefix set on purpose: "plain" lies outside "game" and still has to go.
    GamePrefs::DeleteAll();
    GamePrefs::SetPrefix("");
    EXPECT_FALSE(GamePrefs::HasKey("plain"));
}

TEST_F(DeviceServices, PausesArriveByTwoRoadsWhileTheComponentLives) {
    Tracked listener;
    std::vector<std::string> heard;
    Lifecycle::OnPause.Subscribe(&listener, [&](bool pause) { heard.push_back(fmt::format("main {}", pause)); });
    Lifecycle::OnPauseThreaded.Subscribe(&listener, [&](bool pause) { heard.push_back(fmt::format("os {}", pause)); });
    m_host.Add<Lifecycle>();
    // The join makes the order certain: "os true" is recorded before NotifyPause adds "main true",
    // and the vector is never written by two threads at once.
    std::thread([] { Phone::Services().Activity.OnStopped.Raise(); }).join();
    FrameLoop::NotifyPause(true);
    Phone::Services().Activity.OnStarted.Raise();
    m_host.DestroyNow();
    Phone::Services().Activity.OnStopped.Raise();
    EXPECT_THAT(heard, ElementsAre("os true", "main true", "os false"));
}

TEST_F(DeviceServices, OneRequestShowsOneReviewPrompt) {
    ReviewService& review = Phone::Services().Review;
    auto& rating = m_host.Add<AppRating>();
    rating.SetRequest(true);
    rating.ShowIfRequested();
    // The first call used up the request, so this one must not launch a second prompt.
    rating.ShowIfRequested();
    review.RequestError = "NoStore";
    rating.Show();
    EXPECT_EQ(review.LaunchCount, 1);
    EXPECT_THAT(m_log.TakeWarnings(), ElementsAre("RequestReviewFlow failed: NoStore"));
}

TEST_F(DeviceServices, SignInFallsBackToAskingAndNeedsACode) {
    auto& login = m_host.Add<SocialLogin>();
    const auto outcome = [&](SignInService service) {
        Phone::Services().SignIn = service;
        // Both callbacks may be null; this login must get through without calling either.
        login.LoginGooglePlayGames(nullptr, nullptr);
        std::string heard;
        login.LoginGooglePlayGames([&](const std::string& code) { heard += code; }, [&] { heard += "failed"; });
        return heard;
    };
    EXPECT_EQ(outcome({.AcceptsAutomatic = false}), "stand-in:player");
    EXPECT_EQ(outcome({.AcceptsAutomatic = false, .AcceptsInteractive = false}), "failed");
    // Signing in is not enough: without a code the failure callback runs.
    EXPECT_EQ(outcome({.GivesCode = false}), "failed");
}

TEST_F(DeviceServices, AHoldGivesBackExactlyOneUnit) {
    std::counting_semaphore<> semaphore(1);
    AcquiredSemaphoreSlim first = SemaphoreSlimExtensions::Acquire(semaphore);
    {
        // The inner scope ends this task, and with it the second hold, before the units are
        // counted below.
        const Task<AcquiredSemaphoreSlim> second = SemaphoreSlimExtensions::AcquireAsync(semaphore);
        Step();
        EXPECT_FALSE(second.IsDone());
        first.reset();
        Step();
        EXPECT_TRUE(second.IsDone());
    }
    // One unit must be back, no more: a hold that was not returned fails the first line, a hold
    // returned twice fails the second.
    EXPECT_TRUE(semaphore.try_acquire());
    EXPECT_FALSE(semaphore.try_acquire());
}

} // namespace

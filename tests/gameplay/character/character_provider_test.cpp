/*
 * Checks that code can wait for a character that does not exist yet, and what a spawn does to
 * those waiting. Coroutines started on the scheduler park in the provider and write their outcome
 * to a shared log, so the order of log entries is the order of completion. A cancelled wait ends
 * through an exception, the others through the spawn.
 */
#include <gtest/gtest.h>

#include "character_rig.h"
#include "engine/host/engine.h"
#include "engine/tasks/scheduler.h"

namespace Lumiro::Character::testing {
namespace {

using CharacterProviderTest = CharacterRig;

// The log is held by reference and must outlive the coroutine; the name is taken by value, so it
// survives the suspension.
engine::Task<> Await(CharacterProvider& provider, engine::CancellationToken token,
                     std::vector<std::string>& log, std::string name) {
    try {
        auto wait = provider.WaitForCharacterObject(token);
        CharacterObject* cat = co_await wait;
        log.push_back(name + (cat ? " got the cat" : " got nothing"));
    } catch (const engine::TaskCanceled&) {
        log.push_back(name + " cancelled");
    }
}

TEST_F(CharacterProviderTest, PendingRequestsCompleteInOrderBeforeTheEventAndCancelledOnesAreSkipped) {
    std::vector<std::string> log;
    engine::CancellationSource cancel;
    auto& scheduler = engine.GetScheduler();
    scheduler.Start(Await(*provider, {}, log, "first"));
    scheduler.Start(Await(*provider, cancel.Token(), log, "cancelled"));
    scheduler.Start(Await(*provider, {}, log, "second"));
    EXPECT_EQ(provider->PendingRequests(), 3u);
    cancel.Cancel();
    Frame();
    EXPECT_EQ(log, std::vector<std::string>{"cancelled cancelled"});
    // Connected after the requests were made and before the spawn. No frame follows Spawn, so the
    // log shows what happens inside that call.
    provider->OnCharacterCreated.Connect([&](CharacterObject&) { log.push_back("created"); });

    Box("floor", {0.f, -0.5f}, {10.f, 1.f});
    Spawn({0.f, 0.f});
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled cancelled", "first got the cat", "second got the cat",
                                             "created"}));
    EXPECT_EQ(provider->PendingRequests(), 0u);
    // Once there is a character, a request is answered at once and nothing is kept.
    scheduler.Start(Await(*provider, {}, log, "late"));
    // Read without running a frame: the coroutine finished inside Start.
    EXPECT_EQ(log.back(), "late got the cat");
    EXPECT_EQ(provider->PendingRequests(), 0u);
    EXPECT_THROW(provider->Initialize(nullptr), std::invalid_argument);
}

TEST_F(CharacterProviderTest, ASpawnedCharacterWithoutAHubIsAnError) {
    engine.GetWorld().RegisterTemplate("Rock", [](engine::Object& root) { root.SetName("rock"); });
    // The container was bound to this object in SetUp, and the spawner is first resolved in Spawn,
    // so the change still takes effect.
    essentials.characterTemplate = "Rock";
    EXPECT_THROW(Spawn({0.f, 0.f}), std::logic_error);
}

}  // namespace
}  // namespace Lumiro::Character::testing

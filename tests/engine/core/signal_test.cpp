/*
 * Raises signals whose listeners disconnect, connect, throw or lose their owner, and counts who
 * was heard. What matters is which changes take effect within the running raise and which wait for
 * the next.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Signal, ListenersMayChangeTheListWhileItIsRaised) {
    Signal<int> signal;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and filled in only
    // afterwards.
    Connection second;
    signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Disconnect();
        signal.Connect([&](int) { calls.push_back("added"); });
    });
    second = signal.Connect([&](int) { calls.push_back("second"); });
    signal.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    signal.Raise(2);
    // This raise connects yet another listener, but only the one added during the first raise is
    // heard.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "added"}));
}

TEST(Signal, AnOwnedListenerEndsWithItsOwnerAndAThrowingOneIsLogged) {
    Signal<> signal;
    int heard = 0;
    auto owner = std::make_unique<LifeToken>();
    signal.Connect(*owner, [&] { ++heard; });
    signal.Connect([] { throw std::runtime_error("listener failed"); });
    signal.Connect([&] { ++heard; });
    Log log;
    log.SetEchoLevel(LogKind::Exception);
    signal.Raise();
    // The listener after the throwing one still ran.
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(log.Count(LogKind::Exception), 1u);
    owner.reset();
    signal.Raise();
    EXPECT_EQ(heard, 3);
}

TEST(Signal, AScopedConnectionEndsWithItsScopeAndOutlivesTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    int heard = 0;
    {
        ScopedConnection c = signal->Connect([&] { ++heard; });
        signal->Raise();
    }
    signal->Raise();
    EXPECT_EQ(heard, 1);
    ScopedConnection late = signal->Connect([&] { ++heard; });
    signal.reset();
    // The connection can still be asked once its signal is gone.
    EXPECT_FALSE(late.Connected());
}

}  // namespace
}  // namespace engine

/*
 * Checks two ways of delivering events: a bus that finds handlers by event type, and channel
 * objects that listener components observe. Handlers write to a shared journal or counter, which
 * shows who was called and in what order. Both kinds refuse a new registration in the middle of a
 * delivery by throwing to the publisher, and both stay usable afterwards. Subscriptions held by
 * components end when their object is destroyed, which takes a frame to happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/kit/events/event_bus_service.h"
#include "foundation/kit/events/event_chanel.h"
#include "kit_fixture.h"

namespace Brindle {
namespace {

// Listener and ScoreWatcher ignore the pointer. It exists because a free function has no object to
// hold a journal, and it may stay null.
struct Scored {
    int points;
    std::vector<std::string>* journal = nullptr;  ///< Where the free handler writes.
};
struct Hit {
    virtual ~Hit() = default;
    int damage = 1;
};
struct CriticalHit final : Hit {};

// Holds a reference to the fixture's journal, so entries from several listeners land in one
// sequence and their order can be compared.
struct Listener {
    std::string name;
    std::vector<std::string>& journal;
    void OnScored(const Scored& e) { journal.push_back(name + " " + std::to_string(e.points)); }
    void OnHit(const Hit&) { journal.push_back(name + " hit"); }
};

class ScoreWatcher final : public engine::Component {
public:
    ScoreWatcher(EventBusService& bus, int& calls) : bus(bus), calls(calls) {}
    void OnScored(const Scored&) { ++calls; }

protected:
    // Subscribes as a component and has no matching Unsubscribe, so the bus itself must drop the
    // handler when the component goes.
    void OnCreate() override { bus.Subscribe<Scored>(*this, &ScoreWatcher::OnScored); }

private:
    EventBusService& bus;
    int& calls;
};

void FreeHandler(const Scored& e) {
    if (e.journal) e.journal->push_back("free " + std::to_string(e.points));
}

struct KitEventBus : testing_support::EngineFixture {
    EventBusService bus;
    std::vector<std::string> journal;
    // Both listeners bind to journal, which therefore has to be declared before them.
    Listener first{"first", journal}, second{"second", journal};
};

TEST_F(KitEventBus, HandlersRunInSubscriptionOrderUntilUnsubscribed) {
    bus.Publish(Scored{1});
    EXPECT_FALSE(bus.HasListenerList<Scored>());  // publishing creates no list

    bus.Subscribe<Scored>(first, &Listener::OnScored);
    bus.Subscribe<Scored>(second, &Listener::OnScored);
    bus.Subscribe<Scored>(&FreeHandler);
    bus.Publish(Scored{2, &journal});
    EXPECT_EQ(journal, (std::vector<std::string>{"first 2", "second 2", "free 2"}));

    journal.clear();
    bus.Unsubscribe<Scored>(first, &Listener::OnScored);  // the same method of the same object
    bus.Unsubscribe<Scored>(&FreeHandler);
    bus.Unsubscribe<Scored>(first, &Listener::OnScored);  // no longer subscribed: nothing happens
    bus.Publish(Scored{3, &journal});
    EXPECT_EQ(journal, (std::vector<std::string>{"second 3"}));

    bus.Unsubscribe<Scored>(second, &Listener::OnScored);
    // Removing the last handler leaves an empty list behind, so HasListenerList tells whether a
    // list was ever created, not whether anyone is listening.
    EXPECT_TRUE(bus.HasListenerList<Scored>());
    EXPECT_EQ(bus.ListenerCount<Scored>(), 0u);
}

TEST_F(KitEventBus, TheTypeNamedInTheCallDecidesWhoHears) {
    bus.Subscribe<Hit>(first, &Listener::OnHit);
    CriticalHit critical;
    // The template argument is deduced from the static type, here CriticalHit, and handlers of the
    // base type are not looked up. Naming Hit in the call below passes the same object as its
    // base.
    bus.Publish(critical);  // as CriticalHit: nobody
    EXPECT_TRUE(journal.empty());
    bus.Publish<Hit>(critical);
    EXPECT_EQ(journal, (std::vector<std::string>{"first hit"}));
}

TEST_F(KitEventBus, ARepeatedSubscriptionIsIgnored) {
    bus.Subscribe<Scored>(first, &Listener::OnScored);
    bus.Subscribe<Scored>(first, &Listener::OnScored);
    bus.Publish(Scored{4});
    EXPECT_EQ(journal.size(), 1u);
    // One removal must be enough; had the second subscription been stored, the count would still
    // be 1.
    bus.Unsubscribe<Scored>(first, &Listener::OnScored);
    EXPECT_EQ(bus.ListenerCount<Scored>(), 0u);
}

TEST_F(KitEventBus, ChangesDuringADeliveryAndHandlerFailuresReachThePublisher) {
    struct Meddler {
        EventBusService& bus;
        Listener& other;
        void OnScored(const Scored&) { bus.Subscribe<Scored>(other, &Listener::OnScored); }
        void Throw(const Hit&) { throw std::runtime_error("handler failed"); }
    } meddler{bus, second};
    bus.Subscribe<Scored>(meddler, &Meddler::OnScored);
    // The Subscribe call inside the handler throws, and the exception passes through Publish. The
    // count of 1 afterwards shows that the refused handler was not added.
    EXPECT_THROW(bus.Publish(Scored{5}), std::logic_error);
    EXPECT_EQ(bus.ListenerCount<Scored>(), 1u);

    // The throwing handler has to be subscribed first: handlers run in subscription order, so its
    // failure keeps the later one from being called.
    bus.Subscribe<Hit>(meddler, &Meddler::Throw);
    bus.Subscribe<Hit>(first, &Listener::OnHit);
    EXPECT_THROW(bus.Publish(Hit{}), std::runtime_error);
    EXPECT_TRUE(journal.empty());                    // the delivery stopped at the failure
    bus.Unsubscribe<Hit>(meddler, &Meddler::Throw);  // allowed again once the delivery is over
    bus.Publish(Hit{});
    EXPECT_EQ(journal, (std::vector<std::string>{"first hit"}));
}

TEST_F(KitEventBus, AComponentsHandlerEndsWithIt) {
    int calls = 0;
    engine::Object& object = world.ActiveScene().CreateObject("watcher");
    object.Add<ScoreWatcher>(bus, calls);
    // No frame has run yet, but this event must be the one counted, so the component has to
    // subscribe during Add.
    bus.Publish(Scored{1});
    object.Destroy();
    // Destroy takes effect as the frame runs; without this step the second event could still reach
    // the watcher.
    Frame();
    bus.Publish(Scored{2});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bus.ListenerCount<Scored>(), 0u);
}

using KitEventChanel = testing_support::EngineFixture;

TEST_F(KitEventChanel, ListenersHearTheirChannelFromCreationToDestruction) {
    auto channel = std::make_shared<IntEventChanel>();
    std::vector<int> heard;
    engine::Object& a = world.ActiveScene().CreateObject("a");
    a.Add<IntEventListener>(IntEventListener::Settings{channel, {[&](const int& v) { heard.push_back(v); }}});
    engine::Object& silent = world.ActiveScene().CreateObject("silent");
    // A listener without responses still registers, so it counts as an observer although Invoke
    // has no visible effect on it.
    silent.Add<IntEventListener>(IntEventListener::Settings{channel, {}});
    EXPECT_EQ(channel->ObserverCount(), 2u);

    channel->Invoke(3);
    EXPECT_EQ(heard, (std::vector<int>{3}));
    a.Destroy();
    Frame();
    channel->Invoke(4);
    EXPECT_EQ(heard, (std::vector<int>{3}));
    EXPECT_EQ(channel->ObserverCount(), 1u);
}

TEST_F(KitEventChanel, RegisteringDuringAnInvocationFailsAndAnEmptyChannelCarriesNoValue) {
    auto channel = std::make_shared<EventChanel<>>();
    engine::Object& object = world.ActiveScene().CreateObject("listener");
    EventListener<>* added = nullptr;
    auto& listener = object.Add<EventListener<>>(EventListener<>::Settings{channel, {}});
    // The lambda captures the pointer by reference and reads it only when invoked, so it is enough
    // that added is set before Invoke.
    listener.AddResponse([&](const Empty&) { channel->Register(*added); });
    added = &listener;
    EXPECT_THROW(channel->Invoke(), std::logic_error);
    // The failure did not leave the channel stuck.
    channel->Deregister(listener);
    // Deregister is accepted right after the failed Invoke, so the channel's mark of a running
    // delivery must be cleared on the exception path too.
    EXPECT_EQ(channel->ObserverCount(), 0u);
}

}  // namespace
}  // namespace Brindle

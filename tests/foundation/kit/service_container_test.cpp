/*
 * Checks that the container starts its services one after another, one for each exact type, and
 * finds them only once they have started. Two service classes with the same code but different
 * types write to one journal, whose order shows that each start waits for the one before it.
 */
#include "foundation/kit/service_container.h"

#include <gtest/gtest.h>

#include "engine/host/engine.h"
#include "engine/tasks/waits.h"

namespace Brindle {
namespace {

/// Takes one frame to start, and notes when it did.
class SlowService : public Service {
public:
    SlowService(std::string name, std::vector<std::string>& journal)
        : Service(std::move(name)), journal(journal) {}
    engine::Task<> InitializeAsync() override {
        journal.push_back(Name() + " begins");
        // The wait separates the two notes, so a container that started its services side by side
        // would write "B begins" before "A started".
        co_await engine::NextFrame();
        journal.push_back(Name() + " started");
        initialized = true;
    }

private:
    std::vector<std::string>& journal;
};
// Adds nothing but a type of its own, which is what the exact lookup needs to tell it from its
// base.
class OtherService final : public SlowService {
    using SlowService::SlowService;
};

TEST(ServiceContainer, StartsEachTypeOnceInOrderAndFindsOnlyExactTypes) {
    engine::SimulatedClock clock;
    engine::Engine engine(clock);
    std::vector<std::string> journal;
    auto a = std::make_shared<SlowService>("A", journal);
    auto b = std::make_shared<OtherService>("B", journal);
    auto twin = std::make_shared<SlowService>("Twin", journal);
    // a is listed twice and twin has the same type as a, so only a and b are started: the first
    // service of a type wins.
    ServiceContainer container({a, b, a, twin});
    EXPECT_EQ(container.GetService<SlowService>(), nullptr);

    bool done = false;
    // Captures nothing and takes references as parameters, because parameters are kept in the
    // coroutine's frame, whereas captures belong to the lambda object and could be gone when the
    // task resumes.
    auto start = [](ServiceContainer& c, bool& flag) -> engine::Task<> {
        co_await c.InitializeAsync();
        flag = true;
    };
    engine.GetScheduler().Start(start(container, done));
    EXPECT_EQ(container.GetService<SlowService>(), nullptr);  // findable only once started
    engine.RunFor(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(journal, (std::vector<std::string>{"A begins", "A started", "B begins", "B started"}));
    EXPECT_EQ(container.GetService<SlowService>(), a.get());
    EXPECT_EQ(container.GetService<OtherService>(), b.get());
    EXPECT_EQ(container.GetService<Service>(), nullptr);
}

}  // namespace
}  // namespace Brindle

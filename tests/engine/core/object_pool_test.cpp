/*
 * Checks ObjectPool through the callbacks it makes and the counts it keeps. The fixture's pool
 * creates numbered items and records each create, get, release and destroy, so a test can compare
 * the exact order of events. The last test goes without the fixture, to try the pool without the
 * optional callbacks and with items that can only be moved.
 */
#include "engine/core/object_pool.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

/// Pooled things that record what the pool did to them.
struct Item {
    int id = 0;
    bool active = false;
};

struct Fixture {
    // Owns the items, while the pool handles plain pointers. The destroy callback only records, so
    // pointers held by a test stay valid afterwards. The callbacks capture this, so the fixture
    // has to outlive its pool.
    std::vector<std::unique_ptr<Item>> made;
    std::vector<std::string> events;

    ObjectPool<Item*> Pool(ObjectPoolSettings settings = {}) {
        return ObjectPool<Item*>(
            [this] {
                // The size is read before the item is added, so the ids start at 1.
                made.push_back(std::make_unique<Item>(Item{static_cast<int>(made.size()) + 1}));
                events.push_back(fmt::format("create {}", made.back()->id));
                return made.back().get();
            },
            [this](Item*& i) {
                i->active = true;
                events.push_back(fmt::format("get {}", i->id));
            },
            [this](Item*& i) {
                i->active = false;
                events.push_back(fmt::format("release {}", i->id));
            },
            [this](Item*& i) { events.push_back(fmt::format("destroy {}", i->id)); }, settings);
    }
};

TEST(ObjectPool, ReusesTheLastReleasedItemAndCountsThem) {
    Fixture f;
    auto pool = f.Pool();
    Item* a = pool.Get();
    Item* b = pool.Get();
    EXPECT_TRUE(a->active);
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 2u);
    pool.Release(a);
    pool.Release(b);
    EXPECT_FALSE(a->active);
    EXPECT_EQ(pool.CountActive(), 0u);
    EXPECT_EQ(pool.CountInactive(), 2u);
    // The pool works as a stack: b was released last and comes back first.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(f.events, (std::vector<std::string>{"create 1", "get 1", "create 2", "get 2", "release 1",
                                                  "release 2", "get 2", "get 1"}));
}

TEST(ObjectPool, ReleasingPastTheMaximumDestroysAndADoubleReleaseIsIgnored) {
    Fixture f;
    Log log;
    log.SetEchoLevel(LogKind::Exception);
    {
        auto pool = f.Pool({.maxSize = 2});
        Item* items[3] = {pool.Get(), pool.Get(), pool.Get()};
        // The third release finds two items already kept, so item 3 is destroyed and the total
        // falls from 3 to 2.
        for (Item* i : items) pool.Release(i);
        EXPECT_EQ(pool.CountInactive(), 2u);
        EXPECT_EQ(pool.CountAll(), 2u);
        EXPECT_EQ(f.events.back(), "destroy 3");

        f.events.clear();
        // Item 1 is already in the pool. The second release is logged as an error and neither runs
        // a callback nor changes the count.
        pool.Release(items[0]);
        EXPECT_EQ(log.Count(LogKind::Error), 1u);
        EXPECT_TRUE(f.events.empty());
        EXPECT_EQ(pool.CountInactive(), 2u);

        // Hands out item 2, the last one kept. Clear then destroys only item 1, and item 2 goes
        // back into the pool for its end to destroy.
        Item* kept = pool.Get();
        pool.Clear();
        EXPECT_EQ(pool.CountAll(), 1u);  // the one still handed out
        EXPECT_EQ(pool.CountInactive(), 0u);
        pool.Release(kept);
        EXPECT_EQ(pool.CountAll(), 1u);
        // Clearing here leaves only the events of the pool's destruction for the check after the
        // block.
        f.events.clear();
    }
    // The pool's end destroys what it kept.
    EXPECT_EQ(f.events, (std::vector<std::string>{"destroy 2"}));
}

TEST(ObjectPool, WithoutTheCheckAndWithMoveOnlyItems) {
    Log log;
    log.SetEchoLevel(LogKind::Exception);
    int created = 0;
    ObjectPool<int> unchecked([&] { return ++created; }, {}, {}, {}, {.collectionCheck = false});
    int one = unchecked.Get();
    unchecked.Release(one);
    // With the check off the same item is stored twice, so two later callers could be given the
    // same one. Avoiding that is then up to the caller.
    unchecked.Release(one);
    EXPECT_EQ(unchecked.CountInactive(), 2u);
    EXPECT_EQ(log.Count(LogKind::Error), 0u);

    ObjectPool<std::unique_ptr<int>> owning([] { return std::make_unique<int>(5); });
    auto p = owning.Get();
    int* raw = p.get();
    owning.Release(std::move(p));
    // The same address shows that the object itself was moved into the pool and out again, not
    // made anew.
    EXPECT_EQ(owning.Get().get(), raw);
}

}  // namespace
}  // namespace engine

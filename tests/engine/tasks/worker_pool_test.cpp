/*
 * Checks WorkerPool through the futures that Run returns. With threads, jobs run away from the
 * caller, and a future gives back the job's value or rethrows its exception; with no threads, the
 * job has finished by the time Run returns.
 */
#include "engine/tasks/worker_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

TEST(WorkerPool, RunsJobsOffTheCallingThreadAndHandsBackResultsAndFailures) {
    WorkerPool pool(3);
    std::thread::id caller = std::this_thread::get_id();
    std::vector<std::future<int>> squares;
    for (int i = 0; i < 50; ++i) squares.push_back(pool.Run([i] { return i * i; }));
    auto where = pool.Run([] { return std::this_thread::get_id(); });
    auto failing = pool.Run([]() -> int { throw std::runtime_error("damaged"); });
    for (int i = 0; i < 50; ++i) EXPECT_EQ(squares[static_cast<size_t>(i)].get(), i * i);
    EXPECT_NE(where.get(), caller);
    EXPECT_THROW((void)failing.get(), std::runtime_error);
}

TEST(WorkerPool, WithoutThreadsAJobRunsAtOnceAndTheEndWaitsForQueuedJobs) {
    WorkerPool inline0(0);
    int ran = 0;
    auto done = inline0.Run([&] { return ++ran; });
    EXPECT_EQ(ran, 1) << "ran inside Run";
    EXPECT_EQ(done.wait_for(std::chrono::seconds(0)), std::future_status::ready);

    // Stands outside the pool's block because the jobs hold it by reference and must not outlive
    // it.
    std::atomic<int> finished = 0;
    {
        WorkerPool pool(2);
        for (int i = 0; i < 20; ++i)
            (void)pool.Run([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++finished;
            });
    }
    // The futures were dropped, so reaching 20 depends on the pool's destructor finishing the
    // queued jobs.
    EXPECT_EQ(finished.load(), 20);
}

}  // namespace
}  // namespace engine

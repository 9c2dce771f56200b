#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

/// A few threads that run plain jobs off the main thread: decoding pictures, say. A job must touch
/// nothing the main thread uses meanwhile (no scene, no GPU); it hands its result back through the
/// future Run returns, which the main thread collects. Owned by the subsystem that uses it; its
/// destructor waits for the jobs already queued.
///
/// With no threads a job runs at once inside Run, on the calling thread, so the future is ready
/// when Run returns.
class WorkerPool {
public:
    /// `threads` worker threads (0: none, every job runs inside Run). They start with the first job.
    explicit WorkerPool(int threads) : wanted(threads < 0 ? 0 : threads) {}
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues `job`; its result (or the exception it threw) arrives through the future.
    template <class F>
    auto Run(F job) -> std::future<std::invoke_result_t<F&>> {
        using Result = std::invoke_result_t<F&>;
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        if (wanted == 0) {
            (*task)();
            return result;
        }
        Post([task] { (*task)(); });
        return result;
    }

    [[nodiscard]] int Threads() const { return wanted; }
    /// A thread count for work that should leave the main thread one core: the cores less one, at
    /// most `limit`, at least one.
    static int SuggestedThreads(int limit);

private:
    void Post(std::function<void()> job);
    void Work();

    int wanted;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> threads;
    size_t idle = 0;  ///< Threads waiting for a job.
    bool stopping = false;
};

}  // namespace engine

/*
 * Runs posted jobs in order of arrival on threads created as demand grows, with one mutex guarding
 * the queue, the idle count and the stop flag.
 */
#include "engine/tasks/worker_pool.h"

#include <algorithm>

namespace engine {

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
}

int WorkerPool::SuggestedThreads(int limit) {
    // The core count may be reported as 0; the clamp then raises -1 to 1.
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, std::max(1, limit));
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(job));
        // With 1 idle thread and 2 queued jobs another thread starts, until `wanted` is reached.
        if (static_cast<int>(threads.size()) < wanted && queue.size() > idle)
            threads.emplace_back([this] { Work(); });
    }
    wake.notify_one();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        ++idle;
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        --idle;
        // Queued jobs still run when stopping: their futures are kept by someone.
        if (queue.empty()) return;
        std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        // Unlocked during the job, so other threads can post and take work.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine

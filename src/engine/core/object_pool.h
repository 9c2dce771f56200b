#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

struct ObjectPoolSettings {
    /// Look for an item among the kept ones on every release: a second release of the same item is
    /// logged as an error and ignored. Costs a scan of the kept items.
    bool collectionCheck = true;
    /// Room reserved up front for kept items.
    size_t defaultCapacity = 10;
    /// The most items kept for reuse (at least 1); an item released beyond it is destroyed.
    size_t maxSize = 10000;
};

/// Reuses items instead of making and destroying them: projectiles, effects, list rows. T is a cheap
/// handle to the pooled thing (a pointer, an object handle) compared with ==.
///
/// The actions run at these moments: `create` when Get finds nothing kept, `onGet` on every item Get
/// hands out (fresh or reused; to activate it), `onRelease` when an item comes back (to deactivate it),
/// `onDestroy` when an item is dropped for good (released past maxSize, or by Clear). The pool does not
/// own what T points to: onDestroy is where it ends. Items still handed out when the pool is destroyed
/// are the holder's; kept ones are destroyed.
template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                        ObjectPoolSettings settings = {})
        : create(std::move(create)),
          onGet(std::move(onGet)),
          onRelease(std::move(onRelease)),
          onDestroy(std::move(onDestroy)),
          settings(settings) {
        this->settings.maxSize = std::max<size_t>(1, settings.maxSize);
        kept.reserve(std::min(settings.defaultCapacity, this->settings.maxSize));
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool() { Clear(); }

    /// The most recently released item, or a new one.
    T Get() {
        T item = [&] {
            if (kept.empty()) {
                ++countAll;
                return create();
            }
            T last = std::move(kept.back());
            kept.pop_back();
            return last;
        }();
        if (onGet) onGet(item);
        return item;
    }

    /// Hands an item back for reuse.
    void Release(T item) {
        if (settings.collectionCheck && std::find(kept.begin(), kept.end(), item) != kept.end()) {
            Log::Error(
                "An item was released to its pool twice; the second release is ignored (release an item once "
                "per Get).");
            return;
        }
        if (onRelease) onRelease(item);
        if (kept.size() < settings.maxSize) {
            kept.push_back(std::move(item));
            countAll = std::max(countAll, kept.size());  // an item made elsewhere joins the pool
        } else {
            if (countAll > kept.size()) --countAll;
            if (onDestroy) onDestroy(item);
        }
    }

    /// Destroys every kept item; handed-out items stay counted as active.
    void Clear() {
        std::vector<T> dropping = std::move(kept);
        kept.clear();
        countAll -= std::min(countAll, dropping.size());
        if (onDestroy)
            for (auto& item : dropping) onDestroy(item);
    }

    /// Items made and not destroyed: handed out plus kept.
    [[nodiscard]] size_t CountAll() const { return countAll; }
    [[nodiscard]] size_t CountActive() const { return countAll - kept.size(); }
    [[nodiscard]] size_t CountInactive() const { return kept.size(); }

private:
    Create create;
    Action onGet, onRelease, onDestroy;
    ObjectPoolSettings settings;
    std::vector<T> kept;
    size_t countAll = 0;
};

}  // namespace engine

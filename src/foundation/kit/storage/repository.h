#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/signal.h"

namespace Brindle {

/// Holds the one saved record of the run and raises OnIsDirty when any part of it changed, which the
/// storage service answers with a save of the whole record. Main thread only.
template <class T>
class Repository {
public:
    Repository() = default;
    Repository(const Repository&) = delete;
    Repository& operator=(const Repository&) = delete;
    virtual ~Repository() = default;

    /// Keeps `record` (the same object for the whole run: accessors point into it) and adds
    /// `isDirtyCallback` to OnIsDirty. Callbacks accumulate; nothing removes them.
    virtual void SetData(std::shared_ptr<T> record, std::function<void()> isDirtyCallback) {
        data = std::move(record);
        if (isDirtyCallback) OnIsDirty.Connect(std::move(isDirtyCallback));
    }

    /// The record; empty before SetData.
    [[nodiscard]] const std::shared_ptr<T>& Data() const { return data; }

protected:
    /// Raises OnIsDirty when it has listeners.
    void MarkDirty() {
        if (!OnIsDirty.Empty()) OnIsDirty.Raise();
    }

    std::shared_ptr<T> data;
    engine::Signal<> OnIsDirty;
};

}  // namespace Brindle

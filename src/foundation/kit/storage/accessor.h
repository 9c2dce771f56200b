#pragma once

#include <functional>
#include <utility>

namespace Brindle {

/// Base of the accessors of a saved record: wraps one part of the record (the very object inside it,
/// not a copy) and reports each change through `OnDataChanged`, which the repository turns into a save
/// of the whole file. An accessor lives as long as its repository, which outlives the record's users.
template <class T>
class Accessor {
public:
    Accessor(T& accessData, std::function<void(T&)> onDataChanged)
        : accessData(accessData), OnDataChanged(std::move(onDataChanged)) {}
    Accessor(const Accessor&) = delete;
    Accessor& operator=(const Accessor&) = delete;
    virtual ~Accessor() = default;

protected:
    /// Reports a change of the part; does nothing without a handler.
    void DataChanged() {
        if (OnDataChanged) OnDataChanged(accessData);
    }

    T& accessData;
    std::function<void(T&)> OnDataChanged;
};

}  // namespace Brindle

#pragma once

#include <cstdint>

#include "foundation/kit/storage/accessor.h"
#include "foundation/template/repository/user.h"

namespace Corvel::Repository {

/// The balances of coins (Soft), gems (Hard) and stars. A write saves only when it changes a balance.
class CurrencyAccessor final : public Brindle::Accessor<Currency> {
public:
    using Accessor::Accessor;
    using Category = Currency::Category;

    [[nodiscard]] std::int64_t Get(Category category) const { return accessData.Get(category); }
    [[nodiscard]] bool Enough(std::int64_t value, Category category) const {
        return accessData.Enough(value, category);
    }
    /// Stores and saves only a different balance.
    void Set(std::int64_t value, Category category);
    /// Nothing for 0. There is no lower bound: check Enough before Sub.
    void Add(std::int64_t value, Category category);
    void Sub(std::int64_t value, Category category);
};

}  // namespace Corvel::Repository

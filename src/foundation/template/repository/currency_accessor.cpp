/*
 * Changes currency balances and reports each write through DataChanged, skipping writes that ask
 * for no change. The arithmetic, including its limits, is left to Currency.
 */
#include "foundation/template/repository/currency_accessor.h"

namespace Corvel::Repository {

void CurrencyAccessor::Set(std::int64_t value, Category category) {
    // Reading the old balance first means a category without an entry throws from Get here, before
    // anything is stored.
    if (accessData.Get(category) == value) return;
    accessData.Set(value, category);
    DataChanged();
}

void CurrencyAccessor::Add(std::int64_t value, Category category) {
    if (value == 0) return;
    accessData.Add(value, category);
    DataChanged();
}

void CurrencyAccessor::Sub(std::int64_t value, Category category) {
    if (value == 0) return;
    accessData.Sub(value, category);
    DataChanged();
}

}  // namespace Corvel::Repository

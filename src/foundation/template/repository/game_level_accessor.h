#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/kit/storage/accessor.h"
#include "foundation/template/repository/user.h"

namespace Corvel::Repository {

/// Best times by level id. Lookups and Add save nothing; Update saves whenever it stores a time, so a
/// new best time is on disk before the call returns. The accessor compares no times: its caller decides
/// what is a new best and writes it as "mm:ss.fff".
class GameLevelAccessor final : public Brindle::Accessor<GameLevels> {
public:
    using Accessor::Accessor;

    /// Adds an entry for a new `id` (an existing one is left alone). Does not save.
    void Add(std::string_view id, std::optional<std::string> timeRecord);
    /// The entry for `id`; without one, nullptr, or with `addIfNull` a new entry with a null time (not
    /// saved by itself). The entry stays valid until the record is reset.
    LevelRepositoryData* Get(std::string_view id, bool addIfNull);
    /// Adds an entry with `timeRecord`, or replaces the entry's time unless `timeRecord` is null or
    /// empty; saves when it stored anything.
    void Update(std::string_view id, std::optional<std::string> timeRecord);
};

}  // namespace Corvel::Repository

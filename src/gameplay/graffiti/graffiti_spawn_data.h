#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/math.h"

namespace Lumiro::Graffiti {

/// Where and when a tag was made, and its place in the drawing order (later tags over earlier ones).
struct GraffitiSpawnData {
    /// The wall-clock moment of creation as 100-nanosecond ticks since 1 January of the year 1 (UTC).
    std::int64_t SpawnTimestampBinaryData = 0;
    engine::Vec3 TransformPosition{0.f};
    std::int32_t SortingOrder = 0;

    GraffitiSpawnData() = default;
    GraffitiSpawnData(std::chrono::system_clock::time_point spawnTimestamp, engine::Vec3 position,
                      std::int32_t sortingOrder)
        : SpawnTimestampBinaryData(ToBinary(spawnTimestamp)),
          TransformPosition(position),
          SortingOrder(sortingOrder) {}

    [[nodiscard]] std::chrono::system_clock::time_point SpawnTimestamp() const {
        return FromBinary(SpawnTimestampBinaryData);
    }

    /// Ticks from the year 1 to the Unix epoch.
    static constexpr std::int64_t EpochTicks = 621355968000000000;
    [[nodiscard]] static std::int64_t ToBinary(std::chrono::system_clock::time_point t) {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
        return std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count() + EpochTicks;
    }
    [[nodiscard]] static std::chrono::system_clock::time_point FromBinary(std::int64_t ticks) {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks(ticks - EpochTicks)));
    }
};

}  // namespace Lumiro::Graffiti

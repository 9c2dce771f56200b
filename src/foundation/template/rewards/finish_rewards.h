#pragma once

#include <cstdint>

namespace Lumiro::LevelManagement {

/// What a level gives by finish place. Each level carries its own table; these are the defaults.
struct FinishRewards {
    struct PlaceReward {
        std::int32_t Money = 0;
        std::int32_t Diamonds = 0;
        std::int32_t Stars = 0;
        std::int32_t Experience = 0;
    };

    PlaceReward FirstPlaceReward{300, 3, 100, 500};
    PlaceReward SecondPlaceReward{150, 2, 50, 250};
    PlaceReward ThirdPlaceReward{50, 1, 25, 100};
    PlaceReward OtherPlacesReward{25, 0, 10, 100};

    /// The default table.
    static FinishRewards Default() { return {}; }
    /// Sixteen values row by row: first place money, diamonds, stars, experience, then second place, ...
    static constexpr FinishRewards FromTable(const std::int32_t (&v)[16]) {
        return {{v[0], v[1], v[2], v[3]},
                {v[4], v[5], v[6], v[7]},
                {v[8], v[9], v[10], v[11]},
                {v[12], v[13], v[14], v[15]}};
    }
    /// The row of a finish place: 1, 2 and 3 have their own, any other place takes the last.
    [[nodiscard]] constexpr const PlaceReward& ForPlace(std::int32_t place) const {
        switch (place) {
            case 1:
                return FirstPlaceReward;
            case 2:
                return SecondPlaceReward;
            case 3:
                return ThirdPlaceReward;
            default:
                return OtherPlacesReward;
        }
    }
};

}  // namespace Lumiro::LevelManagement

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace Corvel {

/// The pictures a player may take as avatar, by their asset names.
class AvatarLibrary {
public:
    std::vector<std::string> avatars;

    /// One of the avatars, uniformly at random; none (with the warning "Avatar library is empty!")
    /// when there are none.
    [[nodiscard]] std::optional<std::string> GetRandomAvatar(engine::Random& random) const;
};

}  // namespace Corvel

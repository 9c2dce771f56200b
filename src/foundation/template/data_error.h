#pragma once

#include <stdexcept>

namespace Corvel {

/// Game data that cannot be used, refused at load. The message names the file, the place in it and
/// the reason: "battle_pass.json: Levels[2].ExperienceToOpenLevel: ...".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Corvel

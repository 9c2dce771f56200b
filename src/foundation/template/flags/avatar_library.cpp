/*
 * Draws a random entry from the avatar list.
 */
#include "foundation/template/flags/avatar_library.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Corvel {

std::optional<std::string> AvatarLibrary::GetRandomAvatar(engine::Random& random) const {
    // Tested before the draw, because an empty list has no valid index to return.
    if (avatars.empty()) {
        engine::Log::Warning("Avatar library is empty!");
        return std::nullopt;
    }
    return avatars[static_cast<size_t>(random.Range(0, static_cast<int>(avatars.size())))];
}

}  // namespace Corvel

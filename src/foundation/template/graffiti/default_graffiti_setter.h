#pragma once

namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro::Graffiti {

class GraffitiDatabase;

/// Gives a player without a graffiti the catalogue's default one. The level and main-menu scenes call it
/// as they start.
struct DefaultGraffitiSetter {
    /// Leaves a set graffiti alone (even one the catalogue no longer holds). Otherwise equips the first
    /// Default item, or the first item when none is Default (or its GUID is empty), and saves; an empty
    /// catalogue leaves it unset.
    static void SetGraffiti(Corvel::Repository::UserRepository& userRepository,
                            const GraffitiDatabase& graffitiDatabase);
};

}  // namespace Lumiro::Graffiti

#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/task.h"

namespace Lumiro::Character {

class CharacterObject;

/// How the level learns about the player's cat once it exists: the current character, an event when
/// one is made, and a request to await. One per level scene.
class CharacterProvider final : public engine::Component {
public:
    /// The last character made, or nullptr.
    [[nodiscard]] CharacterObject* Character() const { return character; }

    /// Stores the character, completes every pending request with it (in the order they were made),
    /// then raises OnCharacterCreated. Throws std::invalid_argument for none.
    void Initialize(CharacterObject* newCharacter);

    /// The character: at once when there is one, else when it is made. A request whose token is
    /// cancelled first ends by throwing TaskCanceled (seen within a frame).
    engine::Task<CharacterObject*> WaitForCharacterObject(engine::CancellationToken cancellationToken = {});

    [[nodiscard]] size_t PendingRequests() const { return taskCompletionSources.size(); }

    engine::Signal<CharacterObject&> OnCharacterCreated;

protected:
    void OnUpdate() override;

private:
    struct Request {
        engine::CompletionSource<CharacterObject*> source;
        engine::CancellationToken token;
    };
    std::vector<Request> taskCompletionSources;
    CharacterObject* character = nullptr;
};

}  // namespace Lumiro::Character

/*
 * Keeps the current character and a queue of requests made before it existed. Initialize answers
 * the queue and raises the event; OnUpdate polls the tokens, so a cancellation takes effect at the
 * next update.
 */
#include "gameplay/character/character_provider.h"

#include <stdexcept>

#include "gameplay/character/character_object.h"

namespace Lumiro::Character {

void CharacterProvider::Initialize(CharacterObject* newCharacter) {
    if (!newCharacter) throw std::invalid_argument("character");
    character = newCharacter;
    // Moved out first: a resumed request may ask again.
    std::vector<Request> pending = std::move(taskCompletionSources);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    taskCompletionSources.clear();
    // Requests already cancelled by OnUpdate are skipped.
    for (auto& request : pending)
        if (!request.source.Done()) request.source.SetResult(newCharacter);
    OnCharacterCreated.Raise(*newCharacter);
}

engine::Task<CharacterObject*> CharacterProvider::WaitForCharacterObject(
    engine::CancellationToken cancellationToken) {
    if (character) co_return character;
    engine::CompletionSource<CharacterObject*> source;
    taskCompletionSources.push_back({source, cancellationToken});
    CharacterObject* result = co_await source.Wait();
    co_return result;
}

void CharacterProvider::OnUpdate() {
    for (auto& request : taskCompletionSources)
        if (request.token.IsCanceled() && !request.source.Done()) request.source.SetCanceled();
}

}  // namespace Lumiro::Character

#include "foundation/template/flags/player_prefs_storage.h"

#include "engine/core/log.h"
#include "engine/storage/preferences.h"

namespace Corvel {
namespace {

/// The newest live store; each one remembers the one before it.
PlayerPrefsStorage* current = nullptr;

}  // namespace

PlayerPrefsStorage::PlayerPrefsStorage(engine::Preferences& preferences)
    : preferences(preferences), previous(current) {
    current = this;
}

PlayerPrefsStorage::~PlayerPrefsStorage() {
    if (current == this) {
        current = previous;
        return;
    }
    // Not the newest: unlink it from the chain.
    for (PlayerPrefsStorage* s = current; s; s = s->previous) {
        if (s->previous == this) {
            s->previous = previous;
            break;
        }
    }
}

engine::Preferences* PlayerPrefsStorage::CurrentPreferences() {
    return current ? &current->preferences : nullptr;
}

bool PlayerPrefsStorage::Has(std::string_view key) {
    engine::Preferences* p = CurrentPreferences();
    return p && p->HasKey(key);
}

void PlayerPrefsStorage::Set(std::string_view key) {
    engine::Preferences* p = CurrentPreferences();
    if (!p) {
        engine::Log::Error("Cannot set the flag {}: the application has no preference store", key);
        return;
    }
    p->SetInt(key, 1);
    auto saved = p->Save();  // a failure is logged by the store and retried at its next save
    (void)saved;
}

}  // namespace Corvel

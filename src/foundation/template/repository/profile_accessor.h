#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "foundation/kit/storage/accessor.h"
#include "foundation/template/repository/user.h"

namespace Corvel::Repository {

/// The player's nickname, avatar, level, experience and one-time first-reward flag. Every write saves
/// the file, except where noted. Callbacks run inside the writing call.
class ProfileAccessor final : public Brindle::Accessor<Profile> {
public:
    /// Hands an analytics event (name, context) to whoever app/ connected; may be empty.
    using EventSender = std::function<void(const std::string& eventName, const std::string& context)>;

    ProfileAccessor(Profile& profile, std::function<void(Profile&)> onDataChanged,
                    EventSender sendEvent = {});

    [[nodiscard]] const std::string& Name() const { return accessData.NickName; }
    /// An empty name changes nothing and gives false; any other is stored (even the current one), saved,
    /// and announced through OnNameChange.
    bool SetName(std::string_view newName);

    [[nodiscard]] const std::string& Avatar() const { return accessData.Avatar; }
    /// Stores and saves only a different value.
    void SetAvatar(std::string_view value);

    [[nodiscard]] bool FirstRewardTaken() const { return accessData.FirstRewardTaken; }
    /// Always stores and saves.
    void SetFirstRewardTaken(bool value);

    [[nodiscard]] std::int32_t Level() const { return accessData.Level; }
    /// Stores the level, sends "Player Level Up" ("The player gained a level N"), raises OnLevelChanged
    /// and saves. Experience is not touched.
    void SetLevel(std::int32_t value);

    [[nodiscard]] float Experience() const { return accessData.Experience; }
    /// Stores the experience, then levels up while it buys the next level (each level-up subtracts that
    /// level's cost and goes through SetLevel), then saves. At the last level experience just gathers.
    void SetExperience(float value);

    /// The level plus the share of the next level's cost gathered: 1.5 at level 1 with 75. At the last
    /// level, just the level.
    [[nodiscard]] float FractionalLevel() const;

    engine::Signal<> OnNameChange;
    engine::Signal<> OnLevelChanged;

private:
    EventSender sendEvent;
};

}  // namespace Corvel::Repository

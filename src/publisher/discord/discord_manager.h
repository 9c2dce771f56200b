#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace device {
class Platform;
}
namespace engine {
class World;
}

namespace Korrin::VantorelExternals::Discord {

/// The community-server offer's remote record (RemoteGameConfig::DiscordData): keys are the field names,
/// an absent key keeps its default. An empty text is no record: the offer stays off.
struct DiscordData {
    bool enabled = false;
    float showCloseButtonAfterTime = 0.f;  ///< Real seconds.
    int showAfterLevel = 0;
    float delayBetweenShows = 0.f;  ///< Game seconds from one show request to the next.
    bool showAfterGameStart = false;
    float delayAfterStart = 0.f;  ///< Game seconds.
    float delayBeforeShow = 0.f;  ///< Real seconds.
    std::string discordUrl;
    int reward = 0;  ///< Gems.

    [[nodiscard]] static std::optional<DiscordData> FromJson(std::string_view text, std::string* error);
};

struct DiscordSaveData {
    bool clicked = false;
    bool rewardReceived = false;
    [[nodiscard]] std::string ToJson() const;  ///< {"clicked":true,"rewardReceived":false}
};

/// The save file "DiscordSaveData.json" in the data folder.
class DiscrodSaveLoadSystem {
public:
    explicit DiscrodSaveLoadSystem(const std::filesystem::path& dataFolder);
    /// A new record without a file; nothing for an empty or unreadable one (the latter logged).
    [[nodiscard]] std::optional<DiscordSaveData> LoadData() const;
    void SaveData(const DiscordSaveData& data) const;

private:
    std::filesystem::path path;
};

/// How the offer and its window talk. One per run (owned by the features object); the static raising
/// methods reach the newest live one.
class DiscordEvents {
public:
    DiscordEvents();
    ~DiscordEvents();
    DiscordEvents(const DiscordEvents&) = delete;
    DiscordEvents& operator=(const DiscordEvents&) = delete;
    [[nodiscard]] static DiscordEvents* Current();

    engine::Signal<> OnShowWindowWithDelay, OnShowWindowImmediately, OnHideWindow, OnJoinButtonClicked;
    engine::Signal<int> OnReceiveReward;

    static void ShowindowWithDelay();
    static void ShowWindowImmediately();
    static void HideDiscordWindow();
    static void JoinButtonClicked();
    static void ReceiveReward(int reward);
};

/// The community-server offer: after the kit and the player's data are ready it reads its record and its
/// save, shows its window after the start and on level rises (level threshold and spacing), opens the
/// invitation on join and credits the one-time reward when the player comes back. A reward left pending
/// by an earlier run is credited at the start, once. A component on "[DiscordManager]".
class DiscordManager final : public engine::Component {
public:
    static constexpr const char* ObjectName = "[DiscordManager]";

    struct Settings {
        std::filesystem::path dataFolder;
        std::function<bool()> playerDataReady = [] { return true; };
        bool developer = false;  ///< The D key shows the window (a developer shortcut only).
    };

    DiscordManager(Settings settings, device::Platform& platform);
    static DiscordManager& Init(engine::World& world, Settings settings, device::Platform& platform);

    [[nodiscard]] static DiscordManager* instance();
    [[nodiscard]] static const DiscordData* DiscordDataInForce();

    /// true: the delayed window; false: at once.
    void Show(bool showImmediately);
    void TryShowDiscord(bool showImmediately);
    void ReceiveReward();
    [[nodiscard]] int VantorelLevel() const;

    DiscordSaveData discordSaveData;
    bool isEnabled = false, canBeClosed = false, Initialized = false;
    double nextShowTime = 0.0;
    std::optional<DiscordData> discordData;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Task<> StartUp();
    engine::Task<> UpdateRoutine();
    void OnJoin();
    void OnResumed();

    Settings settings;
    device::Platform& platform;
    DiscrodSaveLoadSystem saves;
};

/// Credits the offer's reward in gems; it counts only while it lives.
class DiscordRewardHandler final : public engine::Component {
public:
    explicit DiscordRewardHandler(std::function<void(int)> credit) : credit(std::move(credit)) {}

protected:
    void OnCreate() override;

private:
    std::function<void(int)> credit;
};

}  // namespace Korrin::VantorelExternals::Discord

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "publisher/cross_promo/window/cross_promo_data.h"

namespace device {
class Packages;
class Platform;
}  // namespace device
namespace engine {
class World;
}

namespace Korrin::VantorelExternals::CrossPromo {

/// Everything behind the cross-promotion window: it waits for the kit and the player's data, reads the
/// remote record, checks which promoted apps are installed, picks the next app, decides by level and
/// time when to show the window, opens the store on the play-now click and, on the return, credits the
/// reward when the app was installed. A component on "[CrossPromoManager]", kept across scene changes;
/// it talks to the window only through CrossPromoEvents. The devices must outlive it.
class CrossPromoManager final : public engine::Component {
public:
    static constexpr const char* ObjectName = "[CrossPromoManager]";

    struct Settings {
        CrossPromoItemsDatabase crossPromoDatabase;
        std::filesystem::path dataFolder;  ///< Holds the save file.
        std::string productName = "Lumiro";
        /// Whether the player's saved data is loaded, so that a reward credited now is kept.
        std::function<bool()> playerDataReady = [] { return true; };
        bool developer = false;  ///< The S key shows the window (a developer shortcut only).
    };

    CrossPromoManager(Settings settings, device::Packages& packages, device::Platform& platform);
    static CrossPromoManager& Init(engine::World& world, Settings settings, device::Packages& packages,
                                   device::Platform& platform);

    // --- the window's state (read by the window and the tile) -----------------------------------------
    [[nodiscard]] static CrossPromoManager* instance();
    [[nodiscard]] static const CrossPromoData* CrossPromoDataInForce();
    [[nodiscard]] static const CrossPromoItem* CurrentCrossPromoItem();
    [[nodiscard]] static bool Initialized();

    static void Show(bool showImmediately);
    void TryShowCrossPromo(bool showImmediately);
    void GetNextCrossPromo();
    [[nodiscard]] const CrossPromoItem* GetFirstAvailableCrossPromo() const;
    void CheckInstalledApps();
    bool CheckInstalledApp(const CrossPromoItem& item);
    [[nodiscard]] CrossPromoAttribution* GetAttribution(const CrossPromoItem& item);
    void SaveAttribution(const CrossPromoItem& item);
    void IllegalAttribution(const std::string& packageName);
    void ReceiveReward(const CrossPromoItem& item, CrossPromoAttribution& attribution);
    [[nodiscard]] std::string ConstructPromotedUrl(const CrossPromoItem& item) const;
    void RedirectToPlayStore();
    [[nodiscard]] int VantorelLevel() const;

    bool isReadyToShow = false, isEnabled = false, isRequested = false, canBeClosed = false;
    double nextShowTime = 0.0;  ///< Game seconds since start.
    CrossPromoSaveData crossPromoSaveData;
    std::optional<CrossPromoData> crossPromoData;
    const CrossPromoItem* currentItem = nullptr;
    bool initialized = false;

    [[nodiscard]] const CrossPromoItemsDatabase& Database() const { return settings.crossPromoDatabase; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Task<> StartUp();
    engine::Task<> LevelWatch();
    engine::Task<> NextAfterInstall();
    void OnDownloadButtonClicked();
    void OnApplicationResumed();
    void StopEverything();

    Settings settings;
    device::Packages& packages;
    device::Platform& platform;
    CrossPromoSaveLoadSystem saves;
};

/// Credits the reward in gems; the app hands it the player's currency. It counts only while it lives.
class CrossPromoRewardHandler final : public engine::Component {
public:
    explicit CrossPromoRewardHandler(std::function<void(int gems)> credit) : credit(std::move(credit)) {}

protected:
    void OnCreate() override;

private:
    std::function<void(int)> credit;
};

}  // namespace Korrin::VantorelExternals::CrossPromo

/*
 * Stands in for the device services that cross-promotion uses, with fakes that record what they
 * are asked and answer as the test chooses. FakeWebViews makes a PageLog with a page and shares it
 * between page and test: calls from the features land in the log, and the callbacks stored there
 * carry the test's events back. StartCrossPromo starts the ads, then passes the fakes and the
 * settings to CrossPromoFeatures, so save files and flags the start-up should see must be set
 * before it. Rewards return through a callback that adds to credited.
 */
#pragma once

// The cross-promotion features on top of the ads fixture, with web views and videos that a test drives
// by hand: it decides when a page starts, finishes, talks or fails.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ads_fixture.h"
#include "device/platform.h"
#include "device/video.h"
#include "device/web_view.h"
#include "publisher/cross_promo/ads/cross_promo_ads_manager.h"
#include "publisher/cross_promo/cross_promo_features.h"

namespace cross_promo_test {

using namespace ads_test;

/// What one page went through; it outlives the page so a test can look after the close.
struct PageLog {
    int width = 0, height = 0;
    std::vector<std::string> loads, scripts;
    std::vector<std::pair<int, int>> presses;
    bool ended = false;
    // The features' own handlers, moved in by FakeWebViews::Create. They stay here after the page
    // is gone, so call them only while whatever they captured still lives.
    device::WebPage::Events events;

    void Start() { events.loadStarted(); }
    void Finish() { events.loadFinished(); }
    void Send(const std::string& message) { events.message(message); }
    void FailLoad() { events.loadFailed("no such file"); }
    void Die() { events.gone("the page's process crashed"); }
};

class FakeWebPage final : public device::WebPage {
public:
    explicit FakeWebPage(std::shared_ptr<PageLog> l) : log(std::move(l)) {}
    // The log is still held by the test, and this mark is what makes Live() stop counting the
    // page.
    ~FakeWebPage() override { log->ended = true; }
    void Load(const std::string& url) override { log->loads.push_back(url); }
    void RunScript(const std::string& script) override { log->scripts.push_back(script); }
    void Resize(int w, int h) override {
        log->width = w;
        log->height = h;
    }
    void Pointer(PointerKind kind, int x, int y) override {
        // Other kinds are dropped, so a press and its release leave one entry, not two.
        if (kind == PointerKind::Down) log->presses.emplace_back(x, y);
    }
    void Update() override {}
    const std::uint8_t* Picture(int& w, int& h, std::uint64_t& serial) override {
        w = 2;
        h = 2;
        serial = 1;
        return pixels;
    }

private:
    std::shared_ptr<PageLog> log;
    // Room for the 2 by 2 picture at four bytes a pixel: 2 * 2 * 4 = 16. Picture() hands out this
    // array itself, so its pointer is good for as long as the page lives.
    std::uint8_t pixels[16] = {};
};

class FakeWebViews final : public device::WebViews {
public:
    bool available = true;
    std::vector<std::shared_ptr<PageLog>> pages;

    std::unique_ptr<device::WebPage> Create(int w, int h, device::WebPage::Events events,
                                            std::string* error) override {
        // A refused page adds no log, so Last() and Live() still describe the earlier pages.
        if (!available) {
            if (error) *error = "no web view here";
            return nullptr;
        }
        auto log = std::make_shared<PageLog>();
        log->width = w;
        log->height = h;
        log->events = std::move(events);
        // A reference from Last() stays good when this vector grows, because growth moves the
        // pointers and not the logs.
        pages.push_back(log);
        return std::make_unique<FakeWebPage>(log);
    }
    // Needs at least one created page: back() on an empty vector is undefined.
    [[nodiscard]] PageLog& Last() const { return *pages.back(); }
    [[nodiscard]] int Live() const {
        int n = 0;
        for (const auto& p : pages) n += p->ended ? 0 : 1;
        return n;
    }
};

class NoVideos final : public device::Videos {
public:
    std::unique_ptr<device::Video> Open(const std::filesystem::path&, std::string* error) override {
        if (error) *error = "no decoder";
        return nullptr;
    }
};

class FakePackages final : public device::Packages {
public:
    // Searched at each query, so adding a name in mid-test acts as an install.
    std::vector<std::string> installed;
    bool IsInstalled(const std::string& name) override {
        return std::find(installed.begin(), installed.end(), name) != installed.end();
    }
};

/// A device whose network and opened addresses a test controls.
class OpenerPlatform final : public device::Platform {
public:
    bool online = true;
    std::vector<std::string> opened;
    std::string OperatingSystem() override { return "TestOS"; }
    std::string DeviceModel() override { return "TestPhone"; }
    std::string DeviceUniqueIdentifier() override { return "id"; }
    std::string SystemLanguage() override { return "English"; }
    std::string DefaultLocaleLanguage() override { return "en"; }
    bool InternetReachable() override { return online; }
    bool OpenUrl(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
};

class CrossPromoFixture : public AdsFixture {
protected:
    // A destructor's body runs before members and base are destroyed, so the features end while
    // the fakes, the counters and the base fixture still exist. A test that has already reset them
    // loses nothing by the second reset.
    ~CrossPromoFixture() override { features.reset(); }

    /// Starts the kit and the ads, then the cross-promotion features; `adsRecord` is the remote record
    /// of the ads (absent: none in the document).
    void StartCrossPromo(std::optional<std::string> adsRecord = std::nullopt) {
        // Must come first, because kit and ads are dereferenced below.
        StartAds();
        // Called without an argument, this also clears a record left by an earlier start.
        Manager().remoteConfig.CrossPromoAdsData = std::move(adsRecord);
        VantorelSpace::CrossPromoSettings s;
        s.adsContent = engine->GetFolders().Assets() / "data" / "cross_promo_ads.json";
        s.assetFolder = engine->GetFolders().Assets() / "web";
        s.cacheFolder = data.path / "cache";
        s.dataFolder = data.path;
        s.windowContent = windowContent;
        // Adds rather than stores, so a reward paid twice would show: 50 and 50 give 100.
        s.creditGems = [this](int gems) { credited += gems; };
        // Reads the member at the time of the call, so a test can hold the player's data back and
        // release it later.
        s.playerDataReady = [this] { return playerDataReady; };
        // The new object is built before the assignment destroys the old one. A test that starts a
        // second time therefore calls features.reset() first, so the two never overlap.
        features = std::make_unique<VantorelSpace::CrossPromoFeatures>(
            *kit, *ads, VantorelSpace::CrossPromoDevices{webViews, videos, packages, device}, s);
        features->OnFirstSceneLoaded();
        Frame();
        Frame();
    }
    [[nodiscard]] Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsManager& AdsManager() const {
        // Throws instead of returning null, so a test ends with a message rather than a crash.
        auto* m = features ? features->AdsManager() : nullptr;
        if (!m) throw std::runtime_error("the cross-promotion ads were not made");
        return *m;
    }

    FakeWebViews webViews;
    NoVideos videos;
    FakePackages packages;
    OpenerPlatform device;
    std::unique_ptr<VantorelSpace::CrossPromoFeatures> features;
    std::filesystem::path windowContent;  ///< Empty: no cross-promotion window.
    int credited = 0;                     ///< Gems the offers credited.
    bool playerDataReady = true;
};

}  // namespace cross_promo_test

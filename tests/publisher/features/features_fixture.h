/*
 * Builds on the ads fixture to run the kit's features against a notifications service that records
 * what it is asked and answers from values the test sets. StartFeatures brings up the ads first,
 * then constructs the features on the kit, the ads and the fake, calls the first-scene hook and
 * runs one frame. Tests script the fake beforehand and read its recorded lists afterwards.
 */
#pragma once

// The kit's features on top of the ads fixture, with a scripted notifications service.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ads_fixture.h"
#include "device/local_notifications.h"
#include "publisher/features/vantorel_features.h"

namespace features_test {

using namespace ads_test;

class FakeLocalNotifications final : public device::LocalNotifications {
public:
    bool permission = false;
    std::optional<int> openedFrom;
    std::map<int, device::NotificationStatus> status;
    std::chrono::seconds utcOffset{0};

    std::vector<std::string> calls;
    std::vector<device::NotificationChannel> channels;
    std::vector<device::LocalNotification> scheduled;

    bool HasPermission(const std::string&) override { return permission; }
    void RequestPermission(const std::string& p) override { calls.push_back("request " + p); }
    void RegisterChannel(const device::NotificationChannel& c) override { channels.push_back(c); }
    void Schedule(const device::LocalNotification& n) override { scheduled.push_back(n); }
    device::NotificationStatus Status(int id) override {
        auto found = status.find(id);
        return found == status.end() ? device::NotificationStatus::Unknown : found->second;
    }
    void Cancel(int id) override { calls.push_back("cancel " + std::to_string(id)); }
    // Empties the list as well as recording the call, so whatever is in scheduled afterwards was
    // scheduled after the cancellation.
    void CancelAllScheduled() override {
        calls.push_back("cancel all");
        scheduled.clear();
    }
    std::optional<int> OpenedFromNotification() override { return openedFrom; }
    // Forgets both the script and the recordings, so one test can run several starts; utcOffset
    // keeps its value.
    void Reset() {
        permission = false;
        openedFrom.reset();
        status.clear();
        calls.clear();
        channels.clear();
        scheduled.clear();
    }
    device::LocalTime ToLocal(engine::UtcTime at) override {
        // Fractions of a second are floored away before the offset is added. With the default
        // offset of zero, local time equals UTC.
        return device::LocalTime(std::chrono::floor<std::chrono::seconds>(at).time_since_epoch() + utcOffset);
    }
};

class FeaturesFixture : public AdsFixture {
protected:
    // The features were built on the kit, the ads and the notifications fake, so they are
    // destroyed while those still exist.
    ~FeaturesFixture() override { features.reset(); }

    /// Starts the kit and the ads, then the features and their run-on-load hooks.
    void StartFeatures() {
        StartAds();
        features = std::make_unique<VantorelSpace::VantorelFeatures>(*kit, *ads, notifications);
        features->OnFirstSceneLoaded();
        Frame();
    }

    FakeLocalNotifications notifications;
    std::unique_ptr<VantorelSpace::VantorelFeatures> features;
};

/// The device's wall clock of a date and time.
inline device::LocalTime At(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    return device::LocalTime(local_days(std::chrono::year(year) / month / day)) + hours(hour) +
           minutes(minute);
}

}  // namespace features_test

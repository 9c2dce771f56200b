// Damaged copies of every file the game reads from the player's data folder, the publisher's servers
// and its own assets: each loader must load the file or refuse it with its own error and a reason,
// never crash, hang or throw something else, and a refused save or preference file must still be
// there, byte for byte. Each input that once broke a loader is a table case in that loader's tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/app_settings.h"
#include "engine/core/json.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"
#include "foundation/kit/storage/persistent_storage.h"
#include "foundation/template/repository/user.h"
#include "gameplay/level/data/level_map_types.h"
#include "gameplay/level/map/level_map.h"
#include "gameplay/level/map/map_type_registry.h"
#include "gameplay/level/map/standard_map_types.h"
#include "gameplay/level/map/tiled_map_loader.h"
#include "gameplay/level/routes/route_loader.h"
#include "gameplay/objects/map/object_map_types.h"
#include "gameplay/rivals/recording/recording_format.h"
#include "loader_fuzz.h"
#include "mutator.h"
#include "publisher/core/vantorel_remote_document.h"
#include "publisher/core/vantorel_saved_settings.h"
#include "publisher/core/vantorel_settings.h"
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"
#include "publisher/cross_promo/window/cross_promo_data.h"
#include "publisher/features/notifications/notification_csv_parser.h"

namespace robustness {
namespace {

namespace fs = std::filesystem;

/// A save of a player some hours in: levels with times, coins, items, a season pass under way.
constexpr const char* richSave =
    R"({"Version":"1.0.0",)"
    R"("Profile":{"NickName":"Zoë","Avatar":"Avatars/2","Level":7,"Experience":35.5,"FirstRewardTaken":true},)"
    R"("Currency":{"container":{"Soft":12450,"Hard":37,"Stars":9}},)"
    R"("GameLevels":{"Levels":{"guide":{"TimeRecord":"00:21.004"},"lab-1":{"TimeRecord":"00:14.383"},)"
    R"("city-1":{"TimeRecord":null}}},)"
    R"("EquippedItems":{"Skin":"Skins/Skins_Tiger","Hat":"Hat/Hat_Crown","Face":"Face/Face_Empty",)"
    R"("Body":"Body/Empty","Graffiti":"Graffiti/Paw"},)"
    R"("UnlockedEquipmentItems":{"UnlockedItems":["Skins/Skins_Tiger","Hat/Hat_Crown"]},)"
    R"("BattlePassProgress":{"BattlePassLevel":4,"BattlePassPremiumActivated":true,"Stars":2.5,)"
    R"("NotificationActive":true,"RewardTaken":3,"ReceivedCells":["free-1","free-2","premium-1"]},)"
    R"("ShopItemsDataStorage":{"ActivatedShopItems":["offer-1"],"ActivatedPermanentShopItems":["noads"],)"
    R"("LastVisitDate":"2026-12-28T09:15:00.0000000Z"}})";

/// The save of a first start.
constexpr const char* newSave =
    R"({"Version":"1.0.0",)"
    R"("Profile":{"NickName":"User","Avatar":"","Level":1,"Experience":0.0,"FirstRewardTaken":false},)"
    R"("Currency":{"container":{"Soft":0,"Hard":0,"Stars":0}},"GameLevels":{"Levels":{}},)"
    R"("EquippedItems":{"Skin":"Skins/Skins_Fox","Hat":"Hat/Hat_Empty","Face":"Face/Face_Empty",)"
    R"("Body":"Body/Empty","Graffiti":null},"UnlockedEquipmentItems":{"UnlockedItems":[]},)"
    R"("BattlePassProgress":{"BattlePassLevel":0,"BattlePassPremiumActivated":false,"Stars":0.0,)"
    R"("NotificationActive":false,"RewardTaken":0,"ReceivedCells":[]},)"
    R"("ShopItemsDataStorage":{"ActivatedShopItems":[],"ActivatedPermanentShopItems":[],)"
    R"("LastVisitDate":"2024-05-01T00:00:00.0000000Z"}})";

// Seed for the preferences test. It has values in the int, float and string groups, so damage can
// land in each of them.
constexpr const char* preferencesText =
    R"({"int":{"GuideLevelComplete":1,"MainMenuGuideComplete":1,"Sessions":41},)"
    R"("float":{"MusicVolume":0.75,"OfflineTime":1234.5},"string":{"Language":"en","DeviceId":"a1b2"}})";

// Seed for the notification test. The rows differ in which columns are empty: Monday has a time
// and no interval, Friday has both, Sunday has an interval and no time. The last row ends without
// a line break, and the Ukrainian text takes several bytes a letter, so damage can split a
// character.
constexpr const char* notificationTable =
    "day;time;interval;en_title;en_body;ua_title;ua_body\n"
    "monday;9:30;;Come back!;The race is waiting.;Повертайся!;Гонка чекає.\n"
    "friday;18:05;7:0:0;Weekend race;Five rivals are ready.;Гонка;Суперники готові.\n"
    "sunday;;1:2:30;Daily gift;A chest is waiting.;Подарунок;Скриня чекає.";

// Gives each test a scratch folder that exists only while the test runs. The process id in its
// name keeps test processes running at the same time out of each other's files.
struct DamagedFilesTest : testing::Test {
    fs::path scratch = fs::temp_directory_path() / fmt::format("lumiro-damaged-{}", ::getpid());
    void SetUp() override { fs::create_directories(scratch); }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // cannot be deleted does not fail a test that has already given its verdict.
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    }
    /// An empty folder of the scratch folder.
    fs::path Fresh(const std::string& name) {
        fs::path folder = scratch / name;
        // Removing a folder that does not exist is no error, so the first call for a name works
        // like a later one.
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }
    // Replaces the file with exactly these bytes. Binary mode and the explicit length let line
    // breaks and zero bytes through unchanged, which the byte-for-byte comparisons rely on. The
    // stream is a temporary, so the file is flushed and closed before the caller hands it to a
    // loader.
    static void Put(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

/// The save: a file the record cannot take is moved aside whole; one it takes writes back to text that
/// reads again the same, with no balance below zero.
std::string CheckSave(const fs::path& folder, const std::string& input) {
    using namespace Corvel::Repository;
    fs::path file = folder / Brindle::PersistentStorage::FileName;
    // Opening with trunc drops the previous input, which may have been longer and would otherwise
    // leave its tail behind the new text.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(input.data(), static_cast<std::streamsize>(input.size()));
    Brindle::PersistentStorage storage(folder);
    User user;
    // The callback fills user while the storage reads, so user is looked at below only when the
    // status is Loaded.
    Brindle::LoadOutcome outcome = storage.Read([&](const engine::Json& j) { ReadJson(j, user); });
    switch (outcome.status) {
        // The file was written a moment ago, and even an empty input leaves a file there, so
        // Missing is a fault here.
        case Brindle::LoadStatus::Missing:
            return "a save that is there loaded as missing";
        // A file without a record is an accepted answer, and there is no loaded user to check.
        case Brindle::LoadStatus::NoRecord:
            return "";
        // A refusal has to give a reason, name the place where the file was kept and leave the
        // same bytes there. An unreadable kept file counts as a fault just like a changed one.
        case Brindle::LoadStatus::Damaged: {
            if (outcome.reason.empty()) return "refused with no reason";
            if (outcome.keptAs.empty()) return "refused and not kept: " + outcome.reason;
            auto kept = engine::ReadFile(outcome.keptAs);
            if (!kept || *kept != input) return "the refused save was not kept byte for byte";
            // The folder serves all inputs of the run, so the kept copy is removed before the next
            // one comes.
            fs::remove(outcome.keptAs);
            return "";
        }
        case Brindle::LoadStatus::Loaded:
            break;
    }
    // Damage can turn a balance such as 37 into -37. The loader may refuse that save or load
    // another value, but a balance below zero must not reach the player.
    for (auto category : {Currency::Category::Soft, Currency::Category::Hard, Currency::Category::Stars})
        if (user.Currency.Get(category) < 0)
            return fmt::format("loaded a {} balance of {}", Currency::NameOf(category),
                               user.Currency.Get(category));
    // The round trip starts from the loaded record and not from the input, because an accepted
    // input may be laid out differently from what WriteJson produces. The record is written,
    // parsed, read into a second user and written again; the two written texts must match.
    engine::Json written = engine::Json::object();
    WriteJson(written, user);
    const std::string text = engine::DumpJson(written);
    engine::JsonError error;
    auto reread = engine::ParseJson(text, &error);
    if (!reread) return "the loaded record writes text that is not JSON: " + error.Describe();
    User again;
    // The text now being read was written by WriteJson itself, so unlike damaged input it has no
    // excuse for being refused, and any standard exception becomes a reported fault.
    try {
        ReadJson(*reread, again);
    } catch (const std::exception& e) {
        return std::string("the loaded record writes a save it cannot read: ") + e.what() + "\n  " + text;
    }
    engine::Json second = engine::Json::object();
    WriteJson(second, again);
    // Comparing texts covers the fields that WriteJson writes without naming them here, so a new
    // saved field is checked without a change to this function.
    if (engine::DumpJson(second) != text)
        return "the loaded record changes when written and read again:\n  " + text + "\n  " +
               engine::DumpJson(second);
    return "";
}

TEST_F(DamagedFilesTest, TheSaveIsReadOrKeptAsideWhole) {
    fs::path folder = Fresh("save");
    // A check answers an empty string when the input was handled properly and otherwise describes
    // the fault. The other checks in these tests follow the same rule.
    Fuzz({"save", {richSave, newSave}, JsonTokens(), [&](const std::string& input) {
              return CheckSave(folder, input);
          }});
}

TEST_F(DamagedFilesTest, ThePreferencesAreReadOrKeptAsideWhole) {
    fs::path folder = Fresh("preferences");
    fs::path file = folder / engine::Preferences::FileName;
    Fuzz({"preferences", {preferencesText}, JsonTokens(), [&](const std::string& input) -> std::string {
              // A .corrupt file left by the previous input could be mistaken for the copy of this
              // one, so the folder is emptied first.
              for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
              Put(file, input);
              engine::Preferences preferences(file);
              // The constructor gives no verdict, so the file tells it: a refused file has been
              // moved away, an accepted one is still in place.
              if (!fs::exists(file)) {
                  // The suffix is appended to a temporary copy of the path, so file itself still
                  // names the original for the checks further down.
                  auto kept = engine::ReadFile(fs::path(file) += ".corrupt");
                  if (!kept || *kept != input) return "refused preferences were not kept byte for byte";
                  // Refusal is all or nothing. Values read before the damage was met must not
                  // stay, or the game would run on a mixture of stored and default preferences.
                  if (preferences.Count() != 0) return "refused preferences left values behind";
                  return "";
              }
              // Taken: a change saves and reads back with everything else that was read.
              preferences.SetInt("AfterTheDamage", 1);
              if (auto saved = preferences.Save(); !saved) return "cannot save again: " + saved.Error();
              engine::Preferences again(file);
              if (!fs::exists(file)) return "the game's own preferences file was refused";
              // The undamaged seed holds 3 + 2 + 2 = 7 values, and the added one makes 8, so 8
              // must come back. A value lost in saving shows up as a lower count.
              if (again.Count() != preferences.Count() || again.GetInt("AfterTheDamage") != 1)
                  return fmt::format("{} values saved, {} read back", preferences.Count(), again.Count());
              return "";
          }});
}

// Two ways in are checked. The damaged file is laid over the game's real defaults, where
// SettingsError is the one accepted refusal. The raw text also goes straight to FromSettingsJson
// outside the try block, so that function has to cope with text that is not JSON without throwing.
TEST_F(DamagedFilesTest, TheSettingsFileIsTakenOrRefusedWithTheSettingsError) {
    fs::path defaults = fs::path(LUMIRO_SOURCE_DIR) / "assets/data/settings.json";
    fs::path overlay = Fresh("settings") / "settings.json";
    const std::string sample =
        R"({"gameId":"abcdefghijklmnopqrstuvwxyz","appToken":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
        R"("configServer":"http://127.0.0.1:1","sdkKeys":{"ads":"key"},"termsOfServiceUrl":"x"})";
    Fuzz({"settings",
          {ReadSource("assets/data/settings.json"), sample},
          JsonTokens(),
          [&](const std::string& input) -> std::string {
              Put(overlay, input);
              try {
                  // The kit's settings are built from the merged document inside the same try
                  // block. An exception of another type, from either step, is not caught here.
                  app::AppSettings settings = app::LoadAppSettings(defaults, overlay);
                  (void)VantorelSpace::VantorelSettings::FromSettingsJson(settings.document);
              } catch (const app::SettingsError& e) {
                  if (std::string_view(e.what()).empty()) return "refused with no reason";
              }
              (void)VantorelSpace::VantorelSettings::FromSettingsJson(input);
              return "";
          }});
}

/// For the readers that answer nothing with a reason.
template <class Parse>
std::string NothingHasAReason(Parse parse, const std::string& input) {
    std::string error;
    // parse returns something that tests false when it refuses the input. The error text matters
    // only then; what it holds after a successful read is not checked.
    auto read = parse(input, &error);
    if (!read && error.empty()) return "refused with no reason";
    return "";
}

TEST_F(DamagedFilesTest, RemoteDocumentsAreReadOrRefusedWithAReason) {
    const std::string answer =
        R"({"version":"1.0.0","debug":false,"mediation_debugger":false,"gdpr":true,"country":"Ukraine",)"
        R"("country_code":"UA","url":"http://127.0.0.1:1/document.json"})";
    Fuzz({"remote-document",
          {ReadSource("assets/data/remote_config.json")},
          JsonTokens(),
          [](const std::string& input) {
              return NothingHasAReason(VantorelSpace::ParseRemoteDocument, input);
          }});
    Fuzz({"remote-answer", {answer}, JsonTokens(), [](const std::string& input) {
              return NothingHasAReason(VantorelSpace::ParseRemoteConfigResponse, input);
          }});
    Fuzz({"campaign-times",
          {R"([{"after_first_start":10,"after_start":20,"after_rewarded":30,"between_interstitial":40,)"
           R"("disabel_interstitial":false,"disabel_banner":true}])"},
          JsonTokens(),
          [](const std::string& input) -> std::string {
              // Text that is not JSON ends here, because ReadTimeDataList takes a parsed value.
              // What is left to test is valid JSON of the wrong shape, such as an object where the
              // list should be or a string in place of a number.
              auto json = engine::ParseJson(input);
              if (!json) return "";
              // A runtime_error is the accepted refusal. The exceptions of nlohmann's library
              // derive from std::exception and not from std::runtime_error, so one escaping from
              // the reader is not swallowed here.
              try {
                  (void)VantorelSpace::ReadTimeDataList(*json);
              } catch (const std::runtime_error&) {
              }
              return "";
          }});
}

TEST_F(DamagedFilesTest, TheKitsRecordsAreReadOrRefusedWithAReason) {
    const std::string saved =
        R"({"deviceId":"a1b2","source":"organic","campaign":"","creative":"","tracker":"",)"
        R"("externalDeviceId":"","sourceAppId":"","offlineTime":12.5,"level":3,"stage":1,)"
        R"("trackingPopupShown":true,"registeredSKAD":false,"noads":false})";
    Fuzz({"kit-saved-settings", {saved}, JsonTokens(), [](const std::string& input) {
              return NothingHasAReason(VantorelSpace::VantorelSavedSettings::FromJson, input);
          }});
    namespace CrossPromo = Korrin::VantorelExternals::CrossPromo;
    namespace CrossPromoAds = Korrin::VantorelExternals::CrossPromoAds;
    const std::string windowRecord =
        R"({"enabled":true,"showCloseButtonAfterTime":2.5,"showAfterLevel":2,"delayBetweenShows":60,)"
        R"("showAfterGameStart":true,"delayAfterStart":3,"delayBeforeShow":0.5,"controlByLevel":true,)"
        R"("showLevelStep":2,"reward":50,"windowedEnabled":true,"showWindowedAfterLevel":4})";
    // No text is no record, and no fault: the window stays off.
    Fuzz({"cross-promo-record", {windowRecord}, JsonTokens(), [](const std::string& input) -> std::string {
              // Without this exit, an empty answer with an empty error would be reported by
              // NothingHasAReason as a refusal with no reason.
              if (input.empty()) return "";
              return NothingHasAReason(CrossPromo::CrossPromoData::FromJson, input);
          }});
    Fuzz({"cross-promo-ads-record",
          {R"({"enabled":true,"bannerRefreshRate":30,"playableEnabled":true,"playableInterval":3,)"
           R"("bannerEnabled":true,"interstitialEnabled":false,"rewardedEnabled":true,"testMode":false})"},
          JsonTokens(),
          [](const std::string& input) {
              return NothingHasAReason(CrossPromoAds::CrossPromoAdsData::FromJson, input);
          }});
    Fuzz({"cross-promo-save",
          {R"({"attributions":[{"packageName":"com.example.a","clicked":true,"rewardReceived":false}]})"},
          JsonTokens(),
          [](const std::string& input) -> std::string {
              // No error text is asked for, so a refusal passes without a reason. For an accepted
              // record the check is that its own output can be read again; the contents of the two
              // are not compared.
              auto read = CrossPromo::CrossPromoSaveData::FromJson(input);
              if (read && !CrossPromo::CrossPromoSaveData::FromJson(read->ToJson()))
                  return "the loaded record writes text it cannot read";
              return "";
          }});
    Fuzz({"cross-promo-ads-content",
          {ReadSource("assets/data/cross_promo_ads.json")},
          JsonTokens(),
          [](const std::string& input) -> std::string {
              try {
                  (void)CrossPromoAds::CrossPromoAdsContent::Parse(input, "cross_promo_ads.json");
              } catch (const std::runtime_error& e) {
                  if (std::string_view(e.what()).empty()) return "refused with no reason";
              }
              return "";
          }});
    // Load takes a path and not a text, so each input is written to this one file before the
    // database opens it.
    fs::path items = Fresh("cross-promo") / "cross_promo_window.json";
    Fuzz({"cross-promo-items",
          {ReadSource("assets/data/cross_promo_window.json")},
          JsonTokens(),
          [&](const std::string& input) -> std::string {
              Put(items, input);
              try {
                  (void)CrossPromo::CrossPromoItemsDatabase::Load(items);
              } catch (const std::runtime_error& e) {
                  if (std::string_view(e.what()).empty()) return "refused with no reason";
              }
              return "";
          }});
}

TEST_F(DamagedFilesTest, NotificationTablesAreReadOrRefusedNamingTheLine) {
    using Korrin::VantorelExternals::Notifications::NotificationCSVParser;
    using Korrin::VantorelExternals::Notifications::NotificationTableError;
    // A fixed clock keeps a failing input repeatable on another day. The moment is Monday 28
    // December 2026, 10:00, half an hour after the time in the table's Monday row.
    const device::LocalTime now{std::chrono::sys_days(std::chrono::year(2026) / 12 / 28).time_since_epoch() +
                                std::chrono::hours(10)};
    Fuzz({"notification-table",
          {notificationTable},
          TableTokens(),
          [&](const std::string& input) -> std::string {
              // The seed's header has columns for ua and en but none for fr, so each damaged table
              // is also read for a language it does not offer.
              for (const char* language : {"ua", "en", "fr"}) {
                  try {
                      (void)NotificationCSVParser::ParseNotificationData(input, language, now);
                  } catch (const NotificationTableError& e) {
                      if (std::string_view(e.what()).empty()) return "refused with no reason";
                  }
              }
              return "";
          }});
}

TEST_F(DamagedFilesTest, RivalRecordingsAndRoutesAreReadOrRefusedWithAReason) {
    // The first seed is the opening 4000 characters of a stored recording, with "]}" added in
    // place of the end that was cut off. The second is a complete recording of two frames, the
    // last of them a death.
    Fuzz({"recording",
          {ReadSource("assets/levels/city_1/clean.json").substr(0, 4000) + "]}",
           R"({"frames":[{"position":{"x":1.5,"y":-2.0},"action":1,"timestamp":0.0,"isDeath":false},)"
           R"({"position":{"x":1.6,"y":-2.0},"action":2,"timestamp":0.02,"isDeath":true}]})"},
          JsonTokens(),
          [](const std::string& input) -> std::string {
              auto read = Lumiro::RecordingFormat::Parse(input, "record_1.json");
              // Parse returns its refusal as a value, so there is no try block here; an exception
              // of any kind would be outside its contract.
              if (auto* error = std::get_if<Lumiro::RecordingFormat::Error>(&read))
                  return error->reason.empty() ? "refused with no reason" : "";
              // A recording that was accepted must survive its own writer. Only acceptance of the
              // written text is checked, not that the frames are equal.
              auto again = Lumiro::RecordingFormat::Parse(
                  Lumiro::RecordingFormat::ToText(std::get<Lumiro::RecordingData>(read)), "again.json");
              if (std::holds_alternative<Lumiro::RecordingFormat::Error>(again))
                  return "a read recording writes text it cannot read: " +
                         std::get<Lumiro::RecordingFormat::Error>(again).reason;
              return "";
          }});
    Fuzz({"routes",
          {ReadSource("assets/levels/lab_1.routes.json"), ReadSource("assets/levels/city_2.routes.json")},
          JsonTokens(),
          [](const std::string& input) -> std::string {
              // RouteError is the one accepted refusal. The name passed along stays the same for
              // both seeds, so it does not tell which route file a failing input came from.
              try {
                  (void)Lumiro::LevelManagement::RouteLoader::Parse(input, "lab_1.routes.json");
              } catch (const Lumiro::LevelManagement::RouteError& e) {
                  if (e.Reason().empty()) return "refused with no reason";
              }
              return "";
          }});
}

TEST_F(DamagedFilesTest, MapsAreReadOrRefusedWithEveryProblem) {
    using namespace Lumiro::LevelManagement;
    // The registry gets the standard, level and object types before the loader is built on it, so
    // that the seeds are parsed with the object types known and damage is tested beyond the first
    // type lookup.
    MapTypeRegistry registry;
    RegisterStandardMapTypes(registry);
    RegisterLevelMapTypes(registry);
    Lumiro::Objects::RegisterObjectMapTypes(registry);
    TiledMapLoader loader(registry);
    Fuzz({"map",
          {ReadSource("assets/levels/lab_1.tmx"), ReadSource("assets/levels/city_2.tmx"),
           ReadSource("assets/levels/guide.tmx")},
          XmlTokens(),
          [&](const std::string& input) -> std::string {
              try {
                  (void)loader.Parse(input, "lab_1.tmx");
              } catch (const LevelMapError& e) {
                  // LevelMapError carries a list of problems, and an empty list would leave
                  // whoever edits the map with nothing to correct.
                  if (e.Problems().empty()) return "refused with no problem named";
              }
              return "";
          }});
}

}  // namespace
}  // namespace robustness

/*
 * Runs the save system on real files: first start, reload, version change, day change, damaged
 * saves and a process killed while writing. Most tests put bytes at the save path, call Start to
 * load them as a new run of the game would, and then check the repository, the log and the file. A
 * save that cannot be used is moved aside under a free ".corrupt" name before the default record
 * is written, while an odd but readable one is loaded with its gaps filled. The last test works on
 * the storage class directly, without the service.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/storage/file_io.h"
#include "foundation/template/repository/experience_calculator.h"
#include "user_storage_fixture.h"

namespace Corvel::Repository {
namespace {

using UserStorage = Corvel::fixtures::UserStorageFixture;

// The comparison is by bytes, so key order, "0.0" against "0" and the written null all count. The
// date is midnight of the fixture's day although its clock reads 13:45, so a test that uses this
// text has to stay on 1 May 2024 and version 1.2.3.
constexpr const char* firstStartText =
    R"({"Version":"1.2.3",)"
    R"("Profile":{"NickName":"User","Avatar":"","Level":1,"Experience":0.0,"FirstRewardTaken":false},)"
    R"("Currency":{"container":{"Soft":0,"Hard":0,"Stars":0}},)"
    R"("GameLevels":{"Levels":{}},)"
    R"("EquippedItems":{"Skin":"Skins/Skins_Fox","Hat":"Hat/Hat_Empty","Face":"Face/Face_Empty",)"
    R"("Body":"Body/Empty","Graffiti":null},)"
    R"("UnlockedEquipmentItems":{"UnlockedItems":[]},)"
    R"("BattlePassProgress":{"BattlePassLevel":0,"BattlePassPremiumActivated":false,"Stars":0.0,)"
    R"("NotificationActive":false,"RewardTaken":0,"ReceivedCells":[]},)"
    R"("ShopItemsDataStorage":{"ActivatedShopItems":[],"ActivatedPermanentShopItems":[],)"
    R"("LastVisitDate":"2024-05-01T00:00:00.0000000Z"}})";

TEST_F(UserStorage, FirstStartWritesTheDefaultRecordExactly) {
    Start("1.2.3");
    EXPECT_TRUE(Logged("Storage file does not exist at path: "));
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(Contents(File()), firstStartText);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserStorage, ARecordReadsBackAsWrittenWithItsNulls) {
    auto& repo = Start();
    // The amount does not fit in 32 bits, so a narrower type anywhere between memory and file
    // would show up after the reload.
    repo.Currency().Add(1234567890123, Currency::Category::Soft);
    repo.GameLevel().Get("forest-1", true);  // an entry with a null time, saved with the next change
    repo.GameLevel().Update("forest-2", "01:02.345");
    repo.PlayerEquippedItems().SetGraffiti("Graffiti/Paw");
    repo.Profile().SetName("Zoë \"Z\"");
    repo.Profile().SetExperience(75.5f);
    repo.UnlockedEquipmentItems().UnlockShopItem("a");
    repo.BattlePassProgress().AddReceivedCell("c");
    std::string written = Contents(File());

    Start();                               // a second run of the game
    EXPECT_EQ(Contents(File()), written);  // same version, same day: not rewritten
    // Start has replaced the fixture's repository, so `repo` no longer names the one in use and
    // the checks go through the new one.
    auto& again = *repository;
    EXPECT_EQ(again.Currency().Get(Currency::Category::Soft), 1234567890123);
    // Passing false looks a level up without creating it. With true a lost entry would be made
    // anew and the check would prove nothing.
    ASSERT_NE(again.GameLevel().Get("forest-1", false), nullptr);
    EXPECT_FALSE(again.GameLevel().Get("forest-1", false)->TimeRecord.has_value());
    EXPECT_EQ(again.GameLevel().Get("forest-2", false)->TimeRecord, "01:02.345");
    EXPECT_EQ(again.PlayerEquippedItems().Graffiti(), "Graffiti/Paw");
    EXPECT_EQ(again.Profile().Name(), "Zoë \"Z\"");
    EXPECT_FLOAT_EQ(again.Profile().Experience(), 75.5f);
    EXPECT_EQ(again.UnlockedEquipmentItems().UnlockedItems(), std::vector<std::string>{"a"});
    EXPECT_TRUE(again.BattlePassProgress().IsReceivedCell("c"));
}

TEST_F(UserStorage, ARecordOfAnotherVersionKeepsItsContentsAndIsStampedWithTheRunningOne) {
    // Most sections are absent and Currency holds one of its three amounts. The load keeps what is
    // there, fills the rest with defaults and writes the result back with the new version.
    Put(File(),
        R"({"Version":"0.9","Profile":{"NickName":"Old","Level":7},"Currency":{"container":{"Hard":12}}})");
    auto& repo = Start("1.2.3");
    EXPECT_EQ(repo.Profile().Name(), "Old");
    EXPECT_EQ(repo.Profile().Level(), 7);
    EXPECT_EQ(repo.Currency().Get(Currency::Category::Hard), 12);
    auto saved = engine::ParseJson(Contents(File()));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["Version"], "1.2.3");
    EXPECT_EQ((*saved)["Profile"]["NickName"], "Old");
    // The two absent amounts appear as 0, and the order is the one of the default record, not that
    // of the old file.
    EXPECT_EQ(engine::DumpJson((*saved)["Currency"]), R"({"container":{"Soft":0,"Hard":12,"Stars":0}})");
}

TEST_F(UserStorage, TheFirstStartOfANewUtcDayEmptiesTheDailyShopListAndSaves) {
    // The version already matches, so stamping gives no reason to write the file. The stored day
    // is 30 April and the clock reads 00:01 on 1 May, so the date check empties the daily list and
    // the permanent one stays.
    std::string yesterday =
        R"({"Version":"1.2.3","ShopItemsDataStorage":{"ActivatedShopItems":["x"],)"
        R"("ActivatedPermanentShopItems":["no_ads"],"LastVisitDate":"2024-04-30T00:00:00.0000000Z"}})";
    Put(File(), yesterday);
    SetUtc(2024, 5, 1, 0, 1);
    auto& repo = Start("1.2.3");
    EXPECT_TRUE(repo.ShopItemsDataStorage().ActivatedShopItems().empty());
    EXPECT_TRUE(repo.ShopItemsDataStorage().IsActivatedShopItem("no_ads"));
    auto saved = engine::ParseJson(Contents(File()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(engine::DumpJson((*saved)["ShopItemsDataStorage"]),
              R"({"ActivatedShopItems":[],"ActivatedPermanentShopItems":["no_ads"],)"
              R"("LastVisitDate":"2024-05-01T00:00:00.0000000Z"})");
}

TEST_F(UserStorage, ANewBestTimeIsOnDiskAsSoonAsItIsStored) {
    auto& repo = Start();
    repo.GameLevel().Update("forest-1", "00:42.000");
    // The file is read right after the update, with no flush or shutdown in between.
    EXPECT_NE(Contents(File()).find(R"("forest-1":{"IsLocked":false,"TimeRecord":"00:42.000"})"),
              std::string::npos);
    repo.GameLevel().Update("forest-1", "00:41.500");
    EXPECT_NE(Contents(File()).find(R"("TimeRecord":"00:41.500")"), std::string::npos);
}

/// Damaged saves: each is moved aside byte for byte, and the game starts on the default record.
TEST_F(UserStorage, EveryDamagedSaveIsKeptAsCorruptAndTheGameStartsFresh) {
    // The cases cover broken JSON, roots that are not objects, fields of a wrong type, an unknown
    // currency name and numbers out of range: 10000000000 is above the 32-bit limit of 2147483647,
    // and 99999999999999999999 is above the 64-bit one. The second case gives its length because
    // it starts with a zero byte; without it the string would be empty, and an empty file is
    // accepted. The last two nest deeply enough to exhaust the stack of a parser that recurses
    // without a limit.
    const std::string damaged[] = {
        R"({"Version":"1.2.3","Profile":{"NickName":"Ann")",  // cut off mid-write
        std::string("\x00\x01\xfe\xff garbage", 13),
        "[1,2,3]",
        "42",
        R"("a text")",
        R"({"Version":"1"}{"Version":"2"})",
        "{\"Version\":\"\xff\xfe\"}",  // not UTF-8
        R"({"Currency":{"container":{"Gold":5}}})",
        R"({"Currency":{"container":{"Soft":1.5}}})",
        R"({"Currency":{"container":{"Soft":99999999999999999999}}})",
        R"({"Profile":{"Level":"ten"}})",
        R"({"Profile":{"Level":10000000000}})",
        R"({"Profile":{"Experience":true}})",
        R"({"Profile":[]})",
        R"({"GameLevels":{"Levels":{"forest-1":5}}})",
        R"({"GameLevels":{"Levels":{"forest-1":{"TimeRecord":12}}}})",
        R"({"UnlockedEquipmentItems":{"UnlockedItems":"all"}})",
        R"({"UnlockedEquipmentItems":{"UnlockedItems":[1]}})",
        R"({"EquippedItems":{"Graffiti":{}}})",
        std::string(200000, '['),
        R"({"Profile":{"NickName":)" + std::string(100000, '{'),
    };
    int index = 0;
    for (const std::string& bytes : damaged) {
        // The text is cut to 60 bytes because some cases run to 200000.
        SCOPED_TRACE(testing::Message() << "case " << index << ": " << bytes.substr(0, 60));
        // A folder of its own lets each case find its copy under the plain ".corrupt" name; in a
        // shared one the second copy would get a number.
        auto folder = data / std::to_string(index++);
        Put(folder / "storage.json", bytes);
        // Messages left from an earlier case could otherwise satisfy the checks below.
        lines.clear();
        auto& repo = Start("1.2.3", folder);
        EXPECT_EQ(Contents(folder / "storage.json.corrupt"), bytes);
        EXPECT_TRUE(Logged("JSON Exception while loading data: "));
        EXPECT_TRUE(Logged("kept as"));
        EXPECT_EQ(repo.Profile().Name(), "User");
        auto fresh = Contents(folder / "storage.json");
        EXPECT_EQ(fresh, firstStartText);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(UserStorage, ASaveThatCannotBeReadAtAllIsMovedAsideToo) {
    // Reading a folder fails as an IO error rather than a JSON one. The move takes the whole
    // folder with its contents, which frees the path for the default record.
    std::filesystem::create_directories(File());  // a folder where the file should be
    Put(File() / "inside", "kept");
    auto& repo = Start();
    EXPECT_TRUE(Logged("IO Exception while loading data: "));
    EXPECT_EQ(Contents(data / "storage.json.corrupt" / "inside"), "kept");
    EXPECT_EQ(repo.Profile().Level(), 1);
    EXPECT_EQ(Contents(File()), firstStartText);
}

TEST_F(UserStorage, APipeInPlaceOfTheSaveIsMovedAsideWithoutBlocking) {
    std::filesystem::create_directories(data);
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here. A load that did so would hang the test, so the kind of file has to be found out
    // first.
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    Start();
    EXPECT_TRUE(Logged("is not a plain file"));
    EXPECT_EQ(std::filesystem::status(data / "storage.json.corrupt").type(),
              std::filesystem::file_type::fifo);
    EXPECT_EQ(Contents(File()), firstStartText);
}

TEST_F(UserStorage, AnotherDamagedSaveLaterNeverReplacesTheFirstCopy) {
    Put(File(), "first damage");
    Start();
    // The first Start left a good default record at this path. Damaging it again makes a second
    // copy necessary while ".corrupt" is taken, so that one goes to ".corrupt.1".
    Put(File(), "second damage");
    Start();
    EXPECT_EQ(Contents(data / "storage.json.corrupt"), "first damage");
    EXPECT_EQ(Contents(data / "storage.json.corrupt.1"), "second damage");
}

/// Odd files that are still records: read without loss of the file, and safe to play on.
TEST_F(UserStorage, OddButReadableSavesLoadAndPlayOnWithoutHangs) {
    struct Case {
        std::string bytes;
        std::function<void(UserRepository&)> check;
    };
    // Three levels that each need 1 star. The pass has to be in the fixture before Start, which
    // hands it to the repository's settings.
    BattlePassConfig pass;
    for (int i = 0; i < 3; ++i) {
        pass.Levels.emplace_back(fmt::format("00000000-0000-4000-8000-00000000000{}", i));
        pass.Levels.back().ExperienceToOpenLevel = 1;
    }
    battlePassConfig = std::make_shared<BattlePassConfig>(pass);
    const Case cases[] = {
        {"", [](UserRepository& r) { EXPECT_EQ(r.Profile().Name(), "User"); }},
        {" \n", [](UserRepository& r) { EXPECT_EQ(r.Profile().Level(), 1); }},
        {"null", [](UserRepository& r) { EXPECT_EQ(r.Profile().Name(), "User"); }},
        {"{}", [](UserRepository& r) { EXPECT_EQ(r.PlayerEquippedItems().Skin(), "Skins/Skins_Fox"); }},
        {R"({"Profile":null,"Currency":null,"GameLevels":{"Levels":null},"EquippedItems":{"Skin":null},)"
         R"("UnlockedEquipmentItems":{"UnlockedItems":null},"BattlePassProgress":{"ReceivedCells":[null,"c"]}})",
         [](UserRepository& r) {
             // A null section, field or list counts as absent and takes its default, and a null
             // cell does not spoil the "c" next to it.
             EXPECT_EQ(r.Profile().Name(), "User");
             EXPECT_EQ(r.Currency().Get(Currency::Category::Stars), 0);
             EXPECT_EQ(r.PlayerEquippedItems().Skin(), "Skins/Skins_Fox");
             EXPECT_TRUE(r.BattlePassProgress().IsReceivedCell("c"));
         }},
        {R"({"profile":{"NICKNAME":"Case","level":3.0},"Currency":{"container":{"soft":5,"1":6}},"Extra":[1]})",
         [](UserRepository& r) {
             // Field names match in any case, 3.0 is taken as the whole number 3, the key "1"
             // stands for Hard, and the unknown "Extra" is ignored.
             EXPECT_EQ(r.Profile().Name(), "Case");
             EXPECT_EQ(r.Profile().Level(), 3);
             EXPECT_EQ(r.Currency().Get(Currency::Category::Soft), 5);
             EXPECT_EQ(r.Currency().Get(Currency::Category::Hard), 6);
         }},
        {R"({"Currency":{"container":{"Hard":7}}})",
         [](UserRepository& r) {
             EXPECT_EQ(r.Currency().Get(Currency::Category::Soft), 0);
             EXPECT_EQ(r.Currency().Get(Currency::Category::Hard), 7);
         }},
        {R"({"Profile":{"Level":0,"Experience":0}})",
         [](UserRepository& r) {
             // One call can climb several levels, here from 0 to 3.
             r.Profile().SetExperience(400);
             EXPECT_EQ(r.Profile().Level(), 3);
         }},
        {R"({"Profile":{"Level":99,"Experience":5}})",
         [](UserRepository& r) {
             // The value is close to the largest float, so a careless sum or product would become
             // infinite. The level stays at 99 with no fraction.
             r.Profile().SetExperience(3e38f);
             EXPECT_EQ(r.Profile().Level(), 99);
             EXPECT_FLOAT_EQ(r.Profile().FractionalLevel(), 99.f);
         }},
        {R"({"Profile":{"Level":-2000000000,"Experience":1e30}})",
         [](UserRepository& r) {
             // The negative level is read as 0. In floating point 1e30 + 1 is still 1e30, so the
             // setter gets an unchanged value and must nevertheless climb, ending at MaxLevel.
             EXPECT_EQ(r.Profile().Level(), 0);
             r.Profile().SetExperience(r.Profile().Experience() + 1);
             EXPECT_EQ(r.Profile().Level(), Lumirow::ExperienceCalculator::MaxLevel);
         }},
        {R"({"Currency":{"container":{"Soft":-5,"Hard":-9223372036854775808,"Stars":3}}})",
         [](UserRepository& r) {
             // Negative amounts are read as 0, including the lowest 64-bit number, whose negation
             // would not fit in the type. The valid amount beside them is kept.
             EXPECT_EQ(r.Currency().Get(Currency::Category::Soft), 0);
             EXPECT_EQ(r.Currency().Get(Currency::Category::Hard), 0);
             EXPECT_EQ(r.Currency().Get(Currency::Category::Stars), 3);
         }},
        {R"({"BattlePassProgress":{"BattlePassLevel":-5,"Stars":1e30}})",
         [](UserRepository& r) {
             // Taking single stars off 1e30 would not change it, so the climb has to end by the
             // number of levels. It stops at 3, the count in `pass`.
             r.BattlePassProgress().SetStars(r.BattlePassProgress().Stars() + 20);
             EXPECT_EQ(r.BattlePassProgress().BattlePassLevel(), 3);
         }},
        {R"({"BattlePassProgress":{"BattlePassLevel":2147483647}})",
         [](UserRepository& r) {
             // The stored level is the largest 32-bit number, so adding 1 would overflow and using
             // it as an index would run far past the three levels. The value returned is still
             // that of a real level.
             r.BattlePassProgress().SetStars(5);
             EXPECT_EQ(r.BattlePassProgress().GetNextLevelStarsValue(), 1);
         }},
        {R"({"ShopItemsDataStorage":{"ActivatedShopItems":["x"],"LastVisitDate":"yesterday"}})",
         [](UserRepository& r) { EXPECT_EQ(r.ShopItemsDataStorage().ActivatedShopItems().size(), 1u); }},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index << ": " << c.bytes);
        auto folder = data / std::to_string(index++);
        Put(folder / "storage.json", c.bytes);
        c.check(Start("1.2.3", folder));
        EXPECT_FALSE(std::filesystem::exists(folder / "storage.json.corrupt"));
        // None of the cases carries a version, so finding 1.2.3 shows that the record was written
        // back after loading.
        auto saved = engine::ParseJson(Contents(folder / "storage.json"));
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)["Version"], "1.2.3");
    }
    // This shorter text matches both the JSON and the IO message, so neither kind of failure may
    // have occurred.
    EXPECT_FALSE(Logged("Exception while loading data"));
    EXPECT_TRUE(errors.empty());
}

/// A process killed at any moment of a save leaves a whole record: the one before or the one after.
TEST_F(UserStorage, KillingAProcessInTheMiddleOfSavingLeavesAWholeRecord) {
    Brindle::PersistentStorage storage(data);
    User start;
    start.Profile.NickName.clear();  // every record written here has a name of n % 97 letters
    // The first child reads this record and counts on from its Soft amount of 0.
    ASSERT_TRUE(storage.Write([&](engine::Json& j) { WriteJson(j, start); }).Ok());

    // A fixed seed repeats the same delays in each run, though scheduling still shifts the exact
    // moment of the kill.
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> delay(0, 2000);  // microseconds
    std::int64_t last = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // The pipe lets the parent wait until the child has finished one save; killing it sooner
        // could leave the old record and break the check that the number grew.
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child continues from the file on disk and saves ever larger records until it is killed.
            ::close(started[0]);
            User user;
            auto text = engine::ReadFile(storage.StorageName());
            auto json = text ? engine::ParseJson(*text) : std::nullopt;
            // _exit ends the forked copy at once, without running the parent's exit handlers or
            // test reporting a second time. The codes 3, 4 and 5 tell which step failed, and the
            // parent prints them.
            if (!json) ::_exit(3);
            ReadJson(*json, user);
            // The name length and item count both derive from n, so a record mixed from two saves
            // would be noticed. For n = 100 the name has 3 letters and the list 9 items. The loop
            // has no end of its own.
            for (std::int64_t n = user.Currency.Get(Currency::Category::Soft) + 1;; ++n) {
                user.Currency.Set(n, Currency::Category::Soft);
                user.Profile.NickName.assign(static_cast<size_t>(n % 97), 'x');
                user.UnlockedEquipmentItems.UnlockedItems.assign(static_cast<size_t>(n % 13), "item");
                if (!storage.Write([&](engine::Json& j) { WriteJson(j, user); }).Ok()) ::_exit(4);
                if (started[1] >= 0) {  // tell the parent once a first save is whole
                    if (::write(started[1], "s", 1) != 1) ::_exit(5);
                    ::close(started[1]);
                    // Marks the pipe as used, so later saves neither write to it nor close it
                    // again.
                    started[1] = -1;
                }
            }
        }
        ::close(started[1]);
        // The parent has closed its own writing end by now. If it were still open, the read would
        // wait forever for a child that ended before sending.
        char byte = 0;
        ssize_t got = ::read(started[0], &byte, 1);  // 0 if the child ended first
        ::close(started[0]);
        // From here the child is somewhere in its next saves.
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. Waiting for
        // its end also makes sure that nothing writes to the file while it is checked.
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Checked before `got`, so that a child that gave up is reported with its exit code rather
        // than as a missing byte.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself with " << WEXITSTATUS(status);
        ASSERT_EQ(got, 1);

        auto json = engine::ParseJson(Contents(storage.StorageName()));
        ASSERT_TRUE(json) << "after kill " << kill;
        // A new object for each round, so a field missing from the file cannot be covered by a
        // value from the round before.
        User user;
        ASSERT_NO_THROW(ReadJson(*json, user)) << "after kill " << kill;
        std::int64_t n = user.Currency.Get(Currency::Category::Soft);
        ASSERT_GT(n, last) << "after kill " << kill;  // at least the child's first save
        EXPECT_EQ(user.Profile.NickName.size(), static_cast<size_t>(n % 97));
        EXPECT_EQ(user.UnlockedEquipmentItems.UnlockedItems.size(), static_cast<size_t>(n % 13));
        // Raises the bar for the next round: after a file with 41, the next child starts at 42, so
        // a later result of 41 would mean a finished save was lost.
        last = n;
    }
}

}  // namespace
}  // namespace Corvel::Repository

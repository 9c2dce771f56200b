#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace Corvel::Repository {

// The records of the save file "storage.json": everything the game keeps about the player apart from a
// few preference flags. Each record is written as a JSON object of its fields, in the order below and
// under these names; a reader takes members by name and a missing member keeps its default. Every
// record's Reset restores its defaults in place.

struct Profile {
    std::string NickName = "User";
    std::string Avatar;      ///< Avatar identifier; empty when none is chosen.
    std::int32_t Level = 1;  ///< Player level; 19 is the last (see ExperienceCalculator).
    float Experience = 0.f;  ///< Gathered toward the next level; counts from 0 after each level-up.
    bool FirstRewardTaken = false;

    void Reset() { *this = Profile(); }
};

/// The balances. The map always holds the three categories; a missing key in the file keeps 0.
class Currency {
public:
    enum class Category { Soft = 0, Hard = 1, Stars = 2 };  ///< Coins, gems, stars (kept at 0).
    static constexpr Category Categories[] = {Category::Soft, Category::Hard, Category::Stars};

    /// The name written as the map key ("Soft"), and back (exact name, else ignoring case, else a
    /// decimal number of a category). Nothing for any other text.
    static const char* NameOf(Category category);
    static std::optional<Category> Parse(std::string_view key);

    Currency() { Reset(); }
    /// Empties the map and fills it with the three zero balances in order.
    void Reset();

    // The record's own operations: they change the map and report nothing.
    [[nodiscard]] std::int64_t Get(Category category) const;
    void Set(std::int64_t value, Category category);
    /// Saturates at the 64-bit limits instead of overflowing.
    void Add(std::int64_t value, Category category);
    void Sub(std::int64_t value, Category category);
    [[nodiscard]] bool Enough(std::int64_t value, Category category) const { return Get(category) >= value; }

    /// The map, in insertion order; written as "container".
    std::vector<std::pair<Category, std::int64_t>> container;
};

struct LevelRepositoryData {
    LevelRepositoryData() = default;
    explicit LevelRepositoryData(std::optional<std::string> timeRecord) : TimeRecord(std::move(timeRecord)) {}

    bool IsLocked = false;  ///< Stored and never used.
    /// Best time as "mm:ss.fff"; null for an entry made by a lookup.
    std::optional<std::string> TimeRecord;
};

struct GameLevels {
    /// Level id to its record, in the order the entries were added. Entries stay where they are while
    /// others are added (a deque), so a looked-up entry may be kept until the next Reset.
    std::deque<std::pair<std::string, LevelRepositoryData>> Levels;

    /// Adds an entry; the caller guarantees `id` is new.
    void Add(std::string id, LevelRepositoryData level) {
        Levels.emplace_back(std::move(id), std::move(level));
    }
    /// The entry for `id`, or nullptr.
    [[nodiscard]] LevelRepositoryData* Find(std::string_view id);
    void Reset() { Levels.clear(); }
};

/// What the cat wears: names of skins of the cat's skeleton.
struct PlayerEquippedItems {
    std::string Skin = "Skins/Skins_Fox";
    std::string Hat = "Hat/Hat_Empty";
    std::string Face = "Face/Face_Empty";
    std::string Body = "Body/Empty";
    std::optional<std::string> Graffiti;  ///< Null until one is chosen.

    void Reset() { *this = PlayerEquippedItems(); }
};

struct UnlockedEquipmentItems {
    std::vector<std::string> UnlockedItems;  ///< Catalogue item GUIDs in unlock order; repeats possible.

    void Reset() { UnlockedItems.clear(); }
};

struct BattlePassProgress {
    std::int32_t BattlePassLevel = 0;  ///< Season-pass levels opened.
    bool BattlePassPremiumActivated = false;
    float Stars = 0.f;  ///< Gathered toward the next season-pass level.
    bool NotificationActive = false;
    std::int32_t RewardTaken = 0;
    std::vector<std::string> ReceivedCells;  ///< GUIDs of claimed reward cells, in claim order.

    void Reset() { *this = BattlePassProgress(); }
};

struct ShopItemsDataStorage {
    std::vector<std::string> ActivatedShopItems;           ///< Emptied by the daily reset.
    std::vector<std::string> ActivatedPermanentShopItems;  ///< Also holds "no_ads" once granted.
    std::string LastVisitDate;  ///< UTC midnight of the last daily check: "2024-05-01T00:00:00.0000000Z".

    void Reset() { *this = ShopItemsDataStorage(); }
};

/// The root of the save file.
struct User {
    std::optional<std::string> Version;  ///< The application version that wrote the record.
    // Qualified: each member is named after its type.
    ::Corvel::Repository::Profile Profile;
    ::Corvel::Repository::Currency Currency;
    ::Corvel::Repository::GameLevels GameLevels;
    PlayerEquippedItems EquippedItems;
    ::Corvel::Repository::UnlockedEquipmentItems UnlockedEquipmentItems;
    ::Corvel::Repository::BattlePassProgress BattlePassProgress;
    ::Corvel::Repository::ShopItemsDataStorage ShopItemsDataStorage;

    /// Resets the seven parts in order; Version stays.
    void Reset();
};

// The file format (found by the storage through argument-dependent lookup).
void WriteJson(engine::Json& json, const User& user);
/// Reads into a default record. Values no build writes are mended: a level below 0 becomes 0, a
/// season-pass level below 0 becomes 0, a balance below 0 becomes 0. Throws Brindle::RecordFormatError for
/// text that is no User.
void ReadJson(const engine::Json& json, User& user);

}  // namespace Corvel::Repository

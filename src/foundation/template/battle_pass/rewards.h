/*
 * Models a season-pass reward as a name, a type tag and a value. Code that handles mixed rewards
 * works through IReward and gets the value as a variant, while RewardBase stores it with its
 * concrete type. The final classes each fix one tag to one value type, so a caller that builds one
 * of them cannot pair the two wrongly.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvel {

// Money and Diamonds share the int alternative of RewardValue, and Skin and Graffiti share the
// text one. The tag is therefore needed to tell what a value means.
enum class RewardType { Money = 0, Diamonds = 1, Skin = 2, SkinSet = 3, Graffiti = 4 };

const char* NameOf(RewardType type);
std::optional<RewardType> ParseRewardType(std::string_view name);

/// A reward's value: coins or gems (int), a skin name or graffiti id (text), or several skin names.
using RewardValue = std::variant<std::int32_t, std::string, std::vector<std::string>>;

/// The reward of a season-pass cell.
class IReward {
public:
    // Virtual so that deleting a reward through an IReward pointer also destroys the strings or
    // list held by the derived class.
    virtual ~IReward() = default;
    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual RewardType Type() const = 0;
    [[nodiscard]] virtual RewardValue GetValue() const = 0;
};

template <class T>
class RewardBase : public IReward {
public:
    RewardBase(std::string name, RewardType type, T value)
        : name(std::move(name)), type(type), value(std::move(value)) {}

    [[nodiscard]] const std::string& Name() const override { return name; }
    [[nodiscard]] RewardType Type() const override { return type; }
    // The variant picks its alternative from T, so T has to convert to one of the three. This
    // returns a copy, whereas Value() gives a reference for callers that know the concrete class.
    [[nodiscard]] RewardValue GetValue() const override { return value; }
    [[nodiscard]] const T& Value() const { return value; }

private:
    std::string name;
    RewardType type;
    T value;
};

/// Coins to credit.
class MoneyReward final : public RewardBase<std::int32_t> {
public:
    MoneyReward(std::string name, std::int32_t value)
        : RewardBase(std::move(name), RewardType::Money, value) {}
};

/// Gems to credit.
class DiamondsReward final : public RewardBase<std::int32_t> {
public:
    DiamondsReward(std::string name, std::int32_t value)
        : RewardBase(std::move(name), RewardType::Diamonds, value) {}
};

/// One skin, by name.
class SkinReward final : public RewardBase<std::string> {
public:
    SkinReward(std::string name, std::string skinName)
        : RewardBase(std::move(name), RewardType::Skin, std::move(skinName)) {}
};

/// Several skins, by name.
class SkinSetReward final : public RewardBase<std::vector<std::string>> {
public:
    SkinSetReward(std::string name, std::vector<std::string> skinsNames)
        : RewardBase(std::move(name), RewardType::SkinSet, std::move(skinsNames)) {}
};

/// A graffiti, by id.
class GraffitiReward final : public RewardBase<std::string> {
public:
    GraffitiReward(std::string name, std::string value)
        : RewardBase(std::move(name), RewardType::Graffiti, std::move(value)) {}
};

}  // namespace Corvel

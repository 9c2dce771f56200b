// Offerwall progression events: the token lookup and the attribution event of a finished level.

#include <gtest/gtest.h>

#include "features_fixture.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/features/offerwall/offerwall.h"

namespace features_test {
namespace {

using Korrin::VantorelExternals::Offerwall::Offerwall;
using Tokens = std::optional<std::vector<std::string>>;

TEST(OfferwallTest, FindsTheFirstCompleteEntryOfTheLevel) {
    struct Case {
        Tokens tokens;
        int level;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {std::nullopt, 3, std::nullopt},
        {std::vector<std::string>{}, 3, std::nullopt},
        {std::vector<std::string>{"3:abc", "3:def"}, 3, "abc"},         // the earlier entry only
        {std::vector<std::string>{"3:", "3:abc"}, 3, ""},               // an empty token before a full one
        {std::vector<std::string>{"3:a:b", "4:x"}, 3, ""},              // two colons never qualify
        {std::vector<std::string>{" +3 :tok"}, 3, "tok"},               // blanks and a sign around the level
        {std::vector<std::string>{"x:bad", "level", "3:ok"}, 3, "ok"},  // a malformed entry is skipped
        {std::vector<std::string>{"5:five"}, 3, ""},
        {std::vector<std::string>{"-2:neg"}, -2, "neg"},
    };
    for (const Case& c : cases) EXPECT_EQ(Offerwall::GetEventIdFromLevel(c.level, c.tokens), c.expected);
}

class OfferwallEventsTest : public FeaturesFixture {};

TEST_F(OfferwallEventsTest, AFinishedLevelSendsItsTokenEachTime) {
    StartFeatures();
    Manager().remoteConfig.OfferwallProgressionData = std::vector<std::string>{"2:", "3:tok3", "3:later"};
    Vantorel::LevelComplete(3, "");
    Vantorel::LevelComplete(3, "");
    Vantorel::LevelComplete(2, "");
    Vantorel::LevelComplete(9, "");
    ASSERT_EQ(attribution.tracked.size(), 2u);
    EXPECT_EQ(attribution.tracked[0].first, "tok3");
    EXPECT_TRUE(attribution.tracked[0].second.empty()) << "an event carrying only its token";
    EXPECT_TRUE(Logged("Offerwall: SendAdjustEvent: tok3"));
    size_t logLines = 0;
    for (const auto& m : messages) logLines += m.find("Offerwall:") != std::string::npos;
    EXPECT_EQ(logLines, 2u);
}

}  // namespace
}  // namespace features_test

/*
 * Checks that changing one level's recordings edits the catalogue as text. Expected results are
 * mostly made by string edits on the same input, so a byte changed anywhere else fails the
 * comparison.
 */
#include <gtest/gtest.h>

#include "gameplay/level/routes/catalogue_recordings.h"

namespace Lumiro::LevelManagement {
namespace {

// lab-1 already has a list, and escaped quotes in its name; lab-2 has no list and sits on one
// line.
const char* Catalogue = R"({
  "chapterName": "The Lab",
  "themes": [ { "theme": "Laboratory", "name": "Sparks Lab" } ],
  "guideLevel": { "id": "guide", "name": "First Steps", "map": "guide.tmx" },
  "levels": [
    {
      "id": "lab-1",
      "name": "Coil \"Run\"",
      "map": "lab_1.tmx",
      "rewards": { "first": { "money": 300 } },
      "recordings": [ "lab_1/old.json" ]
    },
    { "id": "lab-2", "name": "Spark", "map": "lab_2.tmx" }
  ]
})";

TEST(CatalogueRecordingsTest, ReplacesOrAddsOneLevelsListAndKeepsEveryOtherByte) {
    std::string replaced =
        CatalogueRecordings::Replace(Catalogue, "lab-1", {"lab_1/clean.json", "lab_1/slow.json"});
    std::string expected = Catalogue;
    std::string old = R"([ "lab_1/old.json" ])";
    expected.replace(expected.find(old), old.size(), R"([ "lab_1/clean.json", "lab_1/slow.json" ])");
    EXPECT_EQ(replaced, expected);

    std::string added = CatalogueRecordings::Replace(Catalogue, "lab-2", {"lab_2/clean.json"});
    std::string withList = Catalogue;
    std::string line = R"("map": "lab_2.tmx")";
    withList.insert(withList.find(line) + line.size(), R"(, "recordings": [ "lab_2/clean.json" ])");
    EXPECT_EQ(added, withList);

    // An empty list is written as [], and the member stays.
    EXPECT_EQ(
        CatalogueRecordings::Replace(Catalogue, "lab-1", {}).find(R"("recordings": [])") != std::string::npos,
        true);
    // An unknown id and cut-off JSON both throw.
    EXPECT_THROW((void)CatalogueRecordings::Replace(Catalogue, "lab-9", {}), std::runtime_error);
    EXPECT_THROW((void)CatalogueRecordings::Replace("{ \"levels\": [", "lab-1", {}), std::runtime_error);
}

TEST(CatalogueRecordingsTest, AddsTheListOnItsOwnLineWhenTheMembersHaveTheirs) {
    // Members on their own lines: the new one follows a comma after "map" and takes the same
    // four-space indent, where lab-2 above got it on the same line.
    std::string text = "{ \"levels\": [\n  {\n    \"id\": \"a\",\n    \"map\": \"a.tmx\"\n  }\n] }";
    EXPECT_EQ(CatalogueRecordings::Replace(text, "a", {"a/x.json"}),
              "{ \"levels\": [\n  {\n    \"id\": \"a\",\n    \"map\": \"a.tmx\",\n    \"recordings\": [ "
              "\"a/x.json\" ]\n  }\n] }");
}

}  // namespace
}  // namespace Lumiro::LevelManagement

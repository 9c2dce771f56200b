/*
 * Runs a JSON record store against real files in a temporary folder: defaults when nothing is
 * stored, saves on change, damaged files set aside, leftovers of interrupted saves cleared and
 * failures reported. In the first test a change goes from the accessor through the repository's
 * MarkDirty to the service that holds the repository, and ends up in storage.json. The other tests
 * leave that chain out and use a PersistentStorage directly, mostly handing Read and Write a
 * lambda that converts a Note.
 */
#include "foundation/kit/storage/persistent_storage.h"

#include <nlohmann/json.hpp>

#include "foundation/kit/storage/accessor.h"
#include "foundation/kit/storage/record_json.h"
#include "foundation/kit/storage/storage_fixture.h"
#include "foundation/kit/storage/storage_service.h"

namespace Brindle {
namespace {

/// A small record of the storage's own tests.
struct Note {
    std::string text = "blank";
    std::int32_t count = 0;
};
// The exact-text check of the saved file relies on this order: "text" comes before "count".
void WriteJson(engine::Json& json, const Note& note) {
    json["text"] = note.text;
    json["count"] = note.count;
}
// A member missing from the file is no error: {"count":"many"} gets past the absent "text" and
// fails only on the type of "count".
void ReadJson(const engine::Json& json, Note& note) {
    ReadMember(json, "text", note.text);
    ReadMember(json, "count", note.count);
}

class NoteAccessor final : public Accessor<Note> {
public:
    using Accessor::Accessor;
    // The field is set before DataChanged, because the save this sets off takes the record as it
    // stands at that moment.
    void Count(std::int32_t value) {
        accessData.count = value;
        DataChanged();
    }
};

class NoteRepository final : public Repository<Note> {
public:
    // The base call must come first, since it fills the data that the accessor is bound to. A
    // further call replaces the accessor, so a pointer taken from the old one must not be kept.
    void SetData(std::shared_ptr<Note> record, std::function<void()> isDirtyCallback) override {
        Repository::SetData(std::move(record), std::move(isDirtyCallback));
        accessor = std::make_unique<NoteAccessor>(*data, [this](Note&) { MarkDirty(); });
    }
    std::unique_ptr<NoteAccessor> accessor;
};

using PersistentStorageTest = fixtures::StorageFixture;

TEST_F(PersistentStorageTest, MissingFileGivesDefaultsAndEveryChangeSavesTheWholeRecordAtOnce) {
    auto repository = std::make_shared<NoteRepository>();
    StorageService<Note> service("Notes", {StoreType::Persistent, data / "deep" / "er"}, repository);
    Run(service.InitializeAsync());
    EXPECT_TRUE(Logged("Storage file does not exist at path: "));
    EXPECT_EQ(service.Data()->text, "blank");
    EXPECT_EQ(repository->Data(), service.Data());  // one record object for the whole run

    const auto file = data / "deep" / "er" / "storage.json";
    // Loading defaults writes nothing. The first change creates the missing folders as well as the
    // file.
    EXPECT_FALSE(std::filesystem::exists(file));
    repository->accessor->Count(1);
    repository->accessor->Count(2);  // two saves in one frame: the later state wins
    EXPECT_EQ(Contents(file), R"({"text":"blank","count":2})");

    // A second storage over the same folder shows that the values come from the disk and not from
    // the service's record.
    PersistentStorage storage(data / "deep" / "er");
    Note read;
    EXPECT_EQ(storage.Read([&](const engine::Json& j) { ReadJson(j, read); }).status, LoadStatus::Loaded);
    EXPECT_EQ(read.count, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PersistentStorageTest, UnreadableFileIsMovedAsideNumberedAndNeverReplaced) {
    PersistentStorage storage(data);
    auto readNote = [&] {
        Note note;
        return storage.Read([&](const engine::Json& j) { ReadJson(j, note); });
    };
    // Cut off in the middle of a value, so parsing itself fails.
    Put(storage.StorageName(), "{\"text\":");
    auto first = readNote();
    EXPECT_EQ(first.status, LoadStatus::Damaged);
    EXPECT_EQ(first.keptAs, data / "storage.json.corrupt");
    EXPECT_TRUE(Logged("JSON Exception while loading data: "));

    // Valid JSON this time, but with the wrong type for a member. That counts as damage too, and
    // since the plain ".corrupt" name is taken, the file gets the suffix ".1".
    Put(storage.StorageName(), R"({"count":"many"})");
    auto second = readNote();
    EXPECT_EQ(second.status, LoadStatus::Damaged);
    EXPECT_EQ(second.keptAs, data / "storage.json.corrupt.1");
    EXPECT_EQ(Contents(data / "storage.json.corrupt"), "{\"text\":");
    EXPECT_EQ(Contents(data / "storage.json.corrupt.1"), R"({"count":"many"})");
    EXPECT_NE(second.reason.find("\"count\" should be an integer, not string"), std::string::npos)
        << second.reason;
}

TEST_F(PersistentStorageTest, WhenTheBadFileCannotBeMovedAsideSavingStaysOffAndItsBytesSurvive) {
    PersistentStorage storage(data);
    Put(storage.StorageName(), "not json");
    // Every name MoveAside may take is in the way.
    Put(data / "storage.json.corrupt", "");
    // Together with the plain name this takes 1000 names, the last one ending in ".999".
    for (int n = 1; n < 1000; ++n) Put(data / fmt::format("storage.json.corrupt.{}", n), "");

    Note note;
    EXPECT_EQ(storage.Read([&](const engine::Json& j) { ReadJson(j, note); }).status, LoadStatus::Damaged);
    EXPECT_FALSE(storage.BlockedBy().empty());
    // The refusal comes back as an error result, not as an exception, and tells the user what to
    // do.
    auto written = storage.Write([&](engine::Json& j) { WriteJson(j, note); });
    EXPECT_FALSE(written.Ok());
    EXPECT_NE(written.Error().find("Move that file away"), std::string::npos) << written.Error();
    EXPECT_EQ(Contents(storage.StorageName()), "not json");
}

TEST_F(PersistentStorageTest, LoadRemovesTemporaryFilesOfInterruptedSaves) {
    PersistentStorage storage(data);
    // The clean-up goes by the storage file's own name and not by the extension, so keep.tmp
    // stays. The leftover is not used as data either: the load still reports Missing.
    Put(data / ".storage.json.4242-0.tmp", "{\"te");
    Put(data / "keep.tmp", "x");
    Note note;
    EXPECT_EQ(storage.Read([&](const engine::Json& j) { ReadJson(j, note); }).status, LoadStatus::Missing);
    EXPECT_FALSE(std::filesystem::exists(data / ".storage.json.4242-0.tmp"));
    EXPECT_TRUE(std::filesystem::exists(data / "keep.tmp"));
}

TEST_F(PersistentStorageTest, AFailedSaveIsLoggedAndAwaitingItThrows) {
    // A file where the data folder should be: no save can succeed.
    Put(root / "blocked", "");
    PersistentStorage storage(root / "blocked");
    Note note;
    // The lambda captures nothing and gets all it needs as parameters, so the coroutine does not
    // depend on the lambda object. The references stay valid because Run drives it to its end
    // while the locals are alive.
    auto save = [](IStorage& s, Note& n, bool& threw) -> engine::Task<> {
        try {
            auto t = s.Save(n);
            co_await t;
        } catch (const std::runtime_error&) {
            threw = true;
        }
    };
    bool threw = false;
    Run(save(storage, note, threw));
    EXPECT_TRUE(threw);
    // The failure is logged once, even though the exception also reaches the awaiting code.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Save failed: "), std::string::npos);
}

}  // namespace
}  // namespace Brindle

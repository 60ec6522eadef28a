/*
 * Opens preference stores at real paths in a temporary folder and checks three outcomes together:
 * which kind of store comes back, which messages are added to the caller's vector, and what is
 * left on disk. A usable path gives a file store without a message, a damaged file is moved aside
 * and replaced by an empty store, and a place that can't hold a file gives a memory store with one
 * message. Damage and unusable places are tables of cases, each run through one shared test body.
 * The last test checks how the default path is chosen from two environment values, without
 * touching the disk.
 */
#include "platform/prefs/PrefStoreOpener.h"

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace {

::testing::AssertionResult Mentions(const std::string& message, const std::string& part) {
    if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    // Carries both texts into the failure output, where a plain bool would only report false.
    return ::testing::AssertionFailure() << "\"" << message << "\" does not mention \"" << part << "\"";
}

// The cast of a null pointer is null, so a missing store counts as neither kind, and asserting on
// this also guards the calls made through the store afterwards.
bool IsFileStore(const PrefStore* store) { return dynamic_cast<const SqlitePrefStore*>(store) != nullptr; }

bool IsMemoryStore(const PrefStore* store) { return dynamic_cast<const MemoryPrefStore*>(store) != nullptr; }

// Names in `dir` that start with `prefix`, sorted.
std::vector<std::string> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the very start, so a name that
        // merely contains the prefix is left out.
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    // A directory iterator returns entries in no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

// A healthy store file, big enough to span several pages so that damage to
// one page leaves the rest of the file looking like a database.
std::string HealthyFileBytes(const std::string& path) {
    {
        // The inner scope closes the store before the file is read below.
        SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path);
        EXPECT_TRUE(opened.store) << opened.reason;
        // The values alone take 300 * 100 = 30000 bytes, more than seven pages of 4096.
        for (int i = 0; i < 300; ++i) opened.store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    // Content still in the log would be absent from the returned bytes, and the cases that patch
    // fixed offsets would then damage an incomplete file.
    EXPECT_FALSE(fs::exists(path + "-wal")) << "closing should have folded the log into the file";
    return ReadBytes(path);
}

TEST(PrefStoreOpenerTest, MemoryPathGivesAMemoryStoreSilently) {
    std::vector<std::string> messages;
    auto store = OpenPrefStore(":memory:", messages);
    EXPECT_TRUE(IsMemoryStore(store.get()));
    EXPECT_TRUE(messages.empty());
}

TEST(PrefStoreOpenerTest, EmptyPathGivesAMemoryStoreAndSaysSettingsWontBeSaved) {
    std::vector<std::string> messages;
    auto store = OpenPrefStore("", messages);
    EXPECT_TRUE(IsMemoryStore(store.get()));
    // Stops here on an empty vector, so that messages[0] is never read out of range.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Mentions(messages[0], "will not be saved"));
}

TEST(PrefStoreOpenerTest, CreatesMissingFoldersAndKeepsValuesAcrossOpens) {
    TempDir dir;
    const std::string path = dir.File("a/b/c/prefs.sqlite");
    std::vector<std::string> messages;
    {
        // The first store is closed at the end of this scope, so the value read below has to come
        // from the file.
        auto store = OpenPrefStore(path, messages);
        ASSERT_TRUE(IsFileStore(store.get()));
        store->SetInt("PlayerMoney", 420);
    }
    auto reopened = OpenPrefStore(path, messages);
    EXPECT_EQ(reopened->GetInt("PlayerMoney"), 420);
    // Both opens share the vector, so this covers both. The text after << is evaluated only on
    // failure, when messages[0] exists.
    EXPECT_TRUE(messages.empty()) << messages[0];
}

TEST(PrefStoreOpenerTest, EmptyFileIsAFreshStoreNotADamagedOne) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    // SQLite takes a file of zero bytes as an empty database, so there is nothing to rescue from
    // it.
    WriteBytes(path, "");
    std::vector<std::string> messages;
    auto store = OpenPrefStore(path, messages);
    EXPECT_TRUE(IsFileStore(store.get()));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "prefs.sqlite.corrupt").empty());
}

struct Damage {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    // Turns the file at the path into a damaged one.
    std::function<void(const std::string& path)> apply;
};

// GoogleTest finds this overload by the argument's type; without it, a failure would show the
// struct as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedFileTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideAndAFreshStoreStarts) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    GetParam().apply(path);
    // Read after the damage but before the open, to prove below that the file moved aside is the
    // same byte for byte.
    const std::string damaged = ReadBytes(path);

    std::vector<std::string> messages;
    auto store = OpenPrefStore(path, messages);

    std::vector<std::string> aside = FilesStartingWith(dir.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(dir.File(aside[0])), damaged);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Mentions(messages[0], path + " could not be read"));
    EXPECT_TRUE(Mentions(messages[0], dir.File(aside[0])));
    // The message has to stay on one line, even when it includes a reason from the database.
    EXPECT_EQ(messages[0].find('\n'), std::string::npos) << messages[0];

    ASSERT_TRUE(IsFileStore(store.get()));
    EXPECT_TRUE(store->All().empty());
    store->SetInt("PlayerMoney", 9);
    // Closes the fresh store and drops the first open's message, so the second open shows whether
    // the replacement at the original path is healthy by itself.
    store.reset();
    messages.clear();
    EXPECT_EQ(OpenPrefStore(path, messages)->GetInt("PlayerMoney"), 9);
    EXPECT_TRUE(messages.empty());
}

// Overwrites as many bytes as it inserts, so the length and every later page offset stay the same.
// An offset past the end, such as npos from a failed find, throws instead of leaving the file
// undamaged.
std::string Patched(std::string bytes, size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

// The first three cases were never databases; the other five start from a healthy file, which is
// fully built, closed and read before the damaged bytes are written over it.
INSTANTIATE_TEST_SUITE_P(
    PrefStoreOpenerTest, DamagedFileTest,
    ::testing::Values(Damage{"Text", [](const std::string& p) { WriteBytes(p, "PlayerMoney=100\ngameMode=CAREER\n"); }},
                      Damage{"FewBytes", [](const std::string& p) { WriteBytes(p, "\x01\x02\x03"); }},
                      Damage{"LargeBinary", [](const std::string& p) { WriteBytes(p, std::string(70000, '\xAB')); }},
                      Damage{"DamagedTablePage",
                             [](const std::string& p) {
                                 // Page 2 (of 4096 bytes) is the root of the prefs table.
                                 WriteBytes(p, Patched(HealthyFileBytes(p), 4096, std::string(4096, '\xAB')));
                             }},
                      Damage{"DamagedKeyIndexPage",
                             [](const std::string& p) {
                                 // Page 3 is the root of the key index. Reading every row
                                 // never touches it, only the integrity check (and, too
                                 // late, the first write) does.
                                 WriteBytes(p, Patched(HealthyFileBytes(p), 2 * 4096, std::string(4096, '\xAB')));
                             }},
                      Damage{"Truncated",
                             [](const std::string& p) { WriteBytes(p, HealthyFileBytes(p).substr(0, 2 * 4096)); }},
                      // A schema format past 4 in the header: SQLite calls the file an
                      // "unsupported file format" as it first reads it.
                      Damage{"UnknownSchemaFormat",
                             [](const std::string& p) {
                                 // The explicit length 4 is needed because the literal begins with
                                 // a zero byte and would otherwise give an empty string. The field
                                 // is big-endian, so these bytes read as 5.
                                 WriteBytes(p, Patched(HealthyFileBytes(p), 44, std::string("\0\0\0\x05", 4)));
                             }},
                      Damage{"ColumnRenamed",
                             [](const std::string& p) {
                                 // Edits the table definition kept in the file, so the
                                 // table exists but lacks a column the store needs.
                                 std::string bytes = HealthyFileBytes(p);
                                 // Both names have nine characters, so nothing after them shifts
                                 // and only the definition's text changes.
                                 WriteBytes(p, Patched(bytes, bytes.find("int_value"), "int_VALUX"));
                             }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(PrefStoreOpenerTest, SecondDamagedFileDoesNotOverwriteTheFirst) {
    TempDir dir;
    const std::string path = dir.File("prefs.sqlite");
    std::vector<std::string> messages;
    WriteBytes(path, "first garbage");
    // The returned store is dropped at once, which closes it before the next line writes garbage
    // over the fresh file.
    OpenPrefStore(path, messages);
    WriteBytes(path, "second garbage");
    OpenPrefStore(path, messages);

    std::vector<std::string> aside = FilesStartingWith(dir.Path(), "prefs.sqlite.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(dir.File(aside[0])), ReadBytes(dir.File(aside[1]))};
    // Sorted by content, because the order of the names need not tell which file was moved first.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
    EXPECT_EQ(messages.size(), 2u);
}

struct Unusable {
    const char* name;
    const char* storePath;       // under the temp dir
    // The store's parent folder, even when something above it is the real obstacle (afile/sub, not
    // afile), or the store path itself when that is a folder.
    const char* namedInMessage;  // under the temp dir
};

void PrintTo(const Unusable& location, std::ostream* out) { *out << location.name; }

class UnusableLocationTest : public ::testing::TestWithParam<Unusable> {};

// Tests run as root, which ignores permission bits, so a regular file stands
// in the way of the folder instead.
TEST_P(UnusableLocationTest, GivesAWorkingMemoryStoreAndNamesThePlace) {
    TempDir dir;
    // Both obstacles are made for every case, so the checks at the end can look at both whichever
    // one the case uses.
    WriteBytes(dir.File("afile"), "not a folder");
    fs::create_directory(dir.File("adir"));
    std::vector<std::string> messages;
    auto store = OpenPrefStore(dir.File(GetParam().storePath), messages);

    ASSERT_TRUE(IsMemoryStore(store.get()));
    store->SetInt("PlayerMoney", 5);
    EXPECT_EQ(store->GetInt("PlayerMoney"), 5);
    ASSERT_EQ(messages.size(), 1u);
    // The trailing space ends the name: for afile/prefs.sqlite, a message naming the whole store
    // path would not match "afile ".
    EXPECT_TRUE(Mentions(messages[0], dir.File(GetParam().namedInMessage) + " "));
    EXPECT_TRUE(Mentions(messages[0], "settings will not be saved this run"));
    // Nothing of the player's is moved or replaced.
    EXPECT_EQ(ReadBytes(dir.File("afile")), "not a folder");
    EXPECT_TRUE(fs::is_directory(dir.File("adir")));
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "adir.corrupt").empty());
}

INSTANTIATE_TEST_SUITE_P(PrefStoreOpenerTest, UnusableLocationTest,
                         ::testing::Values(Unusable{"FolderIsAFile", "afile/prefs.sqlite", "afile"},
                                           Unusable{"FileInsideAFile", "afile/sub/prefs.sqlite", "afile/sub"},
                                           Unusable{"StorePathIsAFolder", "adir", "adir"}),
                         [](const ::testing::TestParamInfo<Unusable>& info) { return info.param.name; });

// A store path that is a link to a place that can't be made is named as the
// link it is, with where it points, not as a folder that can't be written.
TEST(PrefStoreOpenerTest, ADanglingLinkIsNamedWithItsTarget) {
    TempDir dir;
    // The folder "gone" is never made, so the file can't be created through the link either.
    const std::string target = dir.File("gone/prefs.sqlite");
    fs::create_symlink(target, dir.File("prefs.sqlite"));
    std::vector<std::string> messages;
    auto store = OpenPrefStore(dir.File("prefs.sqlite"), messages);

    ASSERT_TRUE(IsMemoryStore(store.get()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(Mentions(messages[0], "Preference store " + dir.File("prefs.sqlite") + " is a link to " + target +
                                          ", which does not exist"));
    EXPECT_FALSE(Mentions(messages[0], "not writable"));
    // Looks at the link itself; a check that follows it would report the missing target.
    EXPECT_TRUE(fs::is_symlink(dir.File("prefs.sqlite"))) << "the link is left as it is";
}

TEST(DefaultPrefStorePathTest, PrefersAnAbsoluteXdgDataHomeOverHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        std::string expected;
    };
    // A null pointer stands for an unset variable. An empty or relative first value is passed
    // over, so "data" falls back to the home folder, while "/data/" gives no doubled slash. With
    // neither value usable the result is empty, a path for which OpenPrefStore gives a memory
    // store and a message.
    const std::vector<Case> cases = {
        {"/data", "/home/chef", "/data/bistro-rush/prefs.sqlite"},
        {"/data/", "/home/chef", "/data/bistro-rush/prefs.sqlite"},
        {nullptr, "/home/chef", "/home/chef/.local/share/bistro-rush/prefs.sqlite"},
        {"", "/home/chef", "/home/chef/.local/share/bistro-rush/prefs.sqlite"},
        {"data", "/home/chef", "/home/chef/.local/share/bistro-rush/prefs.sqlite"},
        {"/data", nullptr, "/data/bistro-rush/prefs.sqlite"},
        {nullptr, nullptr, ""},
        {"relative", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultPrefStorePath(c.xdgDataHome, c.home), c.expected)
            << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)")
            << " HOME=" << (c.home ? c.home : "(unset)");
    }
}

}  // namespace

/*
 * Turns a path into a preference store the game can use, falling back to memory whenever the file
 * can't serve. The path is checked first, then its folder is made, the lock is taken and SQLite
 * opens the file. The result of that open decides between using the store, moving a damaged file
 * aside to begin again, and reporting why the file is unavailable. Each fallback caused by trouble
 * leaves a line in `messages`, and the lock travels by move until a writing store holds it.
 */
#include "platform/prefs/PrefStoreOpener.h"

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStoreLock.h"
#include "platform/prefs/SqlitePrefStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotSaved = "; settings will not be saved this run.";

// Local time, not UTC. The text takes 15 characters, as in 20250131-094502, so the buffer has room
// to spare.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name not yet taken, so an earlier damaged file is never overwritten.
std::string AsideName(const std::string& path) {
    std::string base = path + ".corrupt-" + Timestamp();
    std::string name = base;
    std::error_code ignored;
    // If the plain name and "-2" both exist, this stops at "-3". An error from exists() counts as
    // not found, so the loop ends and the rename reports the real trouble.
    for (int n = 2; fs::exists(name, ignored); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::unique_ptr<PrefStore> Unsaved(std::vector<std::string>& messages, std::string message) {
    messages.push_back(std::move(message) + kNotSaved);
    return std::make_unique<MemoryPrefStore>();
}

// A bare file name has an empty parent, which means the current folder, so the message says "."
// instead of nothing.
std::string FolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// False means the message, with its "not saved" ending, is already in `messages`; the caller must
// not add another. A folder that already exists is no error.
bool EnsureFolder(const std::string& path, std::vector<std::string>& messages) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return true;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return true;
    messages.push_back("Preference store folder " + folder.string() + " could not be created (" + error.message() +
                       ")" + kNotSaved);
    return false;
}

std::unique_ptr<PrefStore> ReportUnavailable(const std::string& path, const std::string& reason,
                                             std::vector<std::string>& messages) {
    std::error_code ignored;
    // exists() follows links, so a link whose target is missing gets past this test and is caught
    // by is_symlink(), which looks at the link itself. Swapping the two would call every linked
    // store a dangling one.
    if (fs::exists(path, ignored))
        return Unsaved(messages, "Preference store " + path + " could not be opened for writing (" + reason + ")");
    if (fs::is_symlink(path, ignored))
        return Unsaved(messages, "Preference store " + path + " is a link to " +
                                     fs::read_symlink(path, ignored).string() +
                                     ", which does not exist and could not be made (" + reason + ")");
    return Unsaved(messages, "Preference store folder " + FolderOf(path) + " is not writable (" + reason + ")");
}

// Holding the lock by value keeps it through both the rename and the reopening, so another copy of
// the game can't step in between.
std::unique_ptr<PrefStore> StartOver(const std::string& path, const std::string& reason,
                                     std::vector<std::string>& messages, PrefStoreLock lock,
                                     const SqlitePrefStore::Reporter& reporter) {
    std::string aside = AsideName(path);
    // Only the database itself moves: SQLite drops a stale -wal or -journal
    // on its own, both when it fails to read the file and when it opens the
    // fresh one.
    std::error_code error;
    // The new name is in the same folder, so this is a plain rename with no copying. If it fails,
    // the damaged file stays where it is and no fresh store is tried over it.
    fs::rename(path, aside, error);
    if (error)
        return Unsaved(messages, "Preference store " + path + " could not be read (" + reason +
                                     ") and could not be moved aside (" + error.message() + ")");
    messages.push_back("Preference store " + path + " could not be read (" + reason + "); moved it aside to " + aside +
                       " and starting from defaults.");
    SqlitePrefStore::Opened fresh = SqlitePrefStore::Open(path, reporter);
    for (std::string& note : fresh.notes) messages.push_back(std::move(note));
    if (fresh.store) {
        fresh.store->HoldLock(std::move(lock));
        return std::move(fresh.store);
    }
    return Unsaved(messages, "Preference store " + path + " could not be started afresh (" + fresh.reason + ")");
}

// Another copy of the game writes the store: this one plays on what the file
// holds now, in memory, so the two never write over each other's coins.
std::unique_ptr<PrefStore> SecondCopy(const std::string& path, std::vector<std::string>& messages) {
    const std::string open =
        "Bistro Rush is already open: preference store " + path + " is in use by the other copy of the game";
    auto copy = std::make_unique<MemoryPrefStore>();
    SqlitePrefStore::Opened read = SqlitePrefStore::OpenToRead(path);
    if (!read.store) {
        messages.push_back(open + ", and its progress could not be read (" + read.reason + "); changes in this copy " +
                           "will not be saved.");
        return copy;
    }
    // A snapshot: the file's store closes on return, so what the other copy saves later doesn't
    // show here.
    for (const auto& [key, value] : read.store->All()) copy->Set(key, value);
    for (std::string& note : read.notes) messages.push_back(std::move(note));
    messages.push_back(open + "; progress shows, but changes in this copy will not be saved.");
    return copy;
}

// The entry belongs to the C library and a later lookup may overwrite it, so the folder is
// returned as a string of its own.
std::string HomeFromPasswordDatabase() {
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

}  // namespace

std::unique_ptr<PrefStore> OpenPrefStore(const std::string& path, std::vector<std::string>& messages,
                                         std::function<void(const std::string&)> reporter) {
    if (path == ":memory:") return std::make_unique<MemoryPrefStore>();
    if (path.empty()) return Unsaved(messages, "No folder to keep preferences in (no home folder is known)");
    if (!EnsureFolder(path, messages)) return std::make_unique<MemoryPrefStore>();

    // Where no lock file can be made (a read-only folder), the store can
    // hardly be written either; it opens without one.
    PrefStoreLock lock = PrefStoreLock::Take(path);
    if (lock.Status() == PrefStoreLock::State::HeldElsewhere) return SecondCopy(path, messages);
    SqlitePrefStore::Opened opened = SqlitePrefStore::Open(path, reporter);
    for (std::string& note : opened.notes) messages.push_back(std::move(note));
    switch (opened.problem) {
        // A file that could only be read also arrives here, since Open then still returns a store
        // and puts the explanation in its notes.
        case SqlitePrefStore::Problem::None: opened.store->HoldLock(std::move(lock)); return std::move(opened.store);
        case SqlitePrefStore::Problem::Unreadable:
            return StartOver(path, opened.reason, messages, std::move(lock), reporter);
        // Open has already tried to read the file without writing by now, so only the memory store
        // is left.
        case SqlitePrefStore::Problem::Unavailable: break;
    }
    return ReportUnavailable(path, opened.reason, messages);
}

std::string DefaultPrefStorePath(const char* xdgDataHome, const char* home) {
    fs::path data;
    // A relative value is ignored and the home folder decides: "data" with home "/home/ann" gives
    // /home/ann/.local/share/bistro-rush/prefs.sqlite.
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        data = xdgDataHome;
    } else if (home != nullptr && *home != '\0') {
        data = fs::path(home) / ".local" / "share";
    } else {
        return "";
    }
    return (data / "bistro-rush" / "prefs.sqlite").string();
}

std::string DefaultPrefStorePath() {
    const char* home = std::getenv("HOME");
    // Declared outside the `if` because `home` may point into it until the call at the end.
    std::string fromPasswd;
    if (home == nullptr || *home == '\0') {
        fromPasswd = HomeFromPasswordDatabase();
        home = fromPasswd.c_str();
    }
    return DefaultPrefStorePath(std::getenv("XDG_DATA_HOME"), home);
}

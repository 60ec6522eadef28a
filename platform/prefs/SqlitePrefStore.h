#pragma once
// The desktop preference store: one SQLite file with one row per key.
//
// File layout (a single table):
//   prefs(key        TEXT PRIMARY KEY,  -- the preference name, byte for byte
//         type       INTEGER NOT NULL,  -- 0 int, 1 float, 2 string (the PrefValue index)
//         int_value  INTEGER,           -- the value when type = 0, else NULL
//         real_value REAL,              -- the value when type = 1, else NULL
//         text_value TEXT)              -- the value when type = 2, else NULL
// SQLite cannot keep a NaN (it turns it into NULL), so a float row whose
// real_value is NULL reads back as NaN. SQLite keeps whole reals as integers,
// so -0.0f reads back as 0.0f (equal, as floats compare).
//
// Reads come from an in-memory copy loaded at open, so game code may read
// preferences every frame. Each Set* outside a batch is its own committed
// transaction before it returns; a batch (BeginBatch/EndBatch) is one.
//
// When the disk refuses a write (another process holds the file, the disk is
// full, the file or its -wal/-shm is read-only), the value stays in memory and
// in the list of unsaved changes; the store says so once per cause, naming the
// file and the reason, and tries again with every later write and when it is
// closed. Another process holding the file makes a write fail at once instead
// of waiting, so the game never stalls on it during play.
//
// Opening reads the file whatever else goes wrong, so the player's progress
// shows: it waits for as long as another process keeps the file from being
// read (nothing plays yet, and progress not read can't be added to), saying so
// after a moment; a file that can't be written at launch (a full disk, a write
// lock held) is read and set up for writing at the next write; a file this
// process may only read (its permissions, a read-only file system) is read,
// and the changes of this run are kept in memory only.
//
// A store is meant for one thread and one running game: PrefStoreOpener keeps a
// second copy of the game from opening the same file for writing.
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"
#include "platform/prefs/PrefStoreLock.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqlitePrefStore final : public PrefStore {
public:
    enum class Problem {
        None,
        Unreadable,   // not a database, damaged, or holding a table we can't use
        Unavailable,  // can't be opened or written (permissions, locked, I/O)
    };
    struct Opened {
        std::unique_ptr<SqlitePrefStore> store;  // set only when problem is None
        Problem problem = Problem::None;
        std::string reason;  // SQLite's own words, for the message shown to the player
        // For a store that opened: what the player should still be told (the
        // file is read-only or can't be written yet, a row was left out), one
        // line each.
        std::vector<std::string> notes;
    };
    // Why the file can't be written: the kinds of failure the player is told
    // about once each.
    enum class Cause { InUse, DiskFull, ReadOnly, Other };
    struct Refusal {
        Cause cause = Cause::Other;
        std::string reason;
    };
    // Where the store's messages go: about waiting for the file at launch and
    // about failed writes. By default standard error and, while an Engine
    // runs, the game's log.
    using Reporter = std::function<void(const std::string&)>;
    static void DefaultReporter(const std::string& message);

    // Opens or creates the file at `path`; its folder must already exist.
    // `reporter` (the default one when empty) hears of a wait at launch and
    // becomes the store's reporter.
    static Opened Open(const std::string& path, Reporter reporter = nullptr);
    // Reads the file at `path` without changing anything in it, for a copy of
    // the game that may not write it; waits for a holder as Open does.
    static Opened OpenToRead(const std::string& path);

    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    bool HasKey(const std::string& key) const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    std::map<std::string, PrefValue> All() const override;

    void BeginBatch() override;
    void EndBatch() override;

    // Writes the unsaved changes now; true when nothing is left unsaved.
    bool Flush();
    void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }
    // Keeps `lock` until the store is closed (after its last write).
    void HoldLock(PrefStoreLock lock) { lock_ = std::move(lock); }

    const std::string& Path() const { return path_; }
    // True when this process may only read the file.
    bool ReadOnly() const { return access_ == Access::ReadsOnly; }
    // Keys set this run that are not on disk yet.
    size_t UnsavedCount() const { return unsaved_.size(); }
    // Why the latest failed write didn't reach the disk (disk full, file locked
    // by another game); empty once the unsaved changes are written.
    const std::string& LastWriteError() const { return lastWriteError_; }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // How the store may use its file this run.
    enum class Access {
        Writes,     // set up for writing
        Retries,    // read, but not set up for writing yet: tried again at each write
        ReadsOnly,  // this process may only read the file
    };

    // `name` is what SQLite opens: the path, or a URI for it. Why the file
    // can't be written, when it can't, goes to `refusal`.
    static Opened OpenWith(const std::string& path, const std::string& name, int flags, const Reporter& reporter,
                           Refusal& refusal);
    // The file read without writing it: the last resort of an open that can't write.
    static Opened ReadAsItIs(const std::string& path, const Reporter& reporter);
    static Opened Failed(Problem problem, std::string reason);
    SqlitePrefStore(std::string path, Db db, Statement upsert, MemoryPrefStore rows, Access access);
    // The line the player reads at launch when the file can't be written now.
    std::string AccessNote(const Refusal& refusal) const;
    void Set(const std::string& key, PrefValue value);
    // Writes every unsaved change in one transaction; the refusal when it fails.
    std::optional<Refusal> Commit();
    // Makes a store read at launch ready to write; the refusal when it can't yet.
    std::optional<Refusal> SetUpWrites();
    int Write(const std::string& key, const PrefValue& value);
    void Report(const std::string& message) const;

    std::string path_;
    PrefStoreLock lock_;  // declared before db_ so it is let go after the close
    Db db_;
    Statement upsert_;  // declared after db_ so it is finalized before the close
    MemoryPrefStore cache_;
    Access access_ = Access::Writes;
    int busyTimeoutMs_ = 0;  // how long a write waits for another process
    int batchDepth_ = 0;
    std::map<std::string, PrefValue> unsaved_;
    std::set<Cause> told_;  // causes reported since the last successful commit
    std::string lastWriteError_;
    Reporter reporter_;
};

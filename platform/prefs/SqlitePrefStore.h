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
// preferences every frame. Each Set* is its own committed transaction before
// it returns. A store is meant for one thread and one running game: a second
// game process on the same file would not see this one's writes until reopened.
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefStore.h"

#include <memory>
#include <string>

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
    };

    // Opens or creates the file at `path`; its folder must already exist.
    static Opened Open(const std::string& path);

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

    const std::string& Path() const { return path_; }
    // Why the latest failed write didn't reach the disk (disk full, file locked
    // by another game); empty while every write has succeeded.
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

    SqlitePrefStore(std::string path, Db db, Statement upsert, MemoryPrefStore rows);
    void Set(const std::string& key, PrefValue value);
    bool Write(const std::string& key, const PrefValue& value);

    std::string path_;
    Db db_;
    Statement upsert_;  // declared after db_ so it is finalized before the close
    MemoryPrefStore cache_;
    std::string lastWriteError_;
};

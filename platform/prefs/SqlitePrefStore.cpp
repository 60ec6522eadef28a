#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

using Problem = SqlitePrefStore::Problem;
using LocalStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The type column holds the PrefValue index, so the order must never change
// or old files would read back with the wrong types.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kIntType, PrefValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatType, PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kStringType, PrefValue>, std::string>);

// A second copy of the game holding the file gets this long before a write gives up.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT)";

// Clearing the other value columns on every write is what lets a key change type.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, int_value = excluded.int_value, "
    "real_value = excluded.real_value, text_value = excluded.text_value";

constexpr const char* kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM prefs";

// What went wrong at one step of opening; Problem::None means the step worked.
struct Outcome {
    Problem problem = Problem::None;
    std::string reason;

    bool Ok() const { return problem == Problem::None; }
};

// Damaged bytes are worth moving the file aside for. Anything else (permissions,
// a lock, a full disk) is about this machine right now, and moving the file
// would throw away settings that are fine.
Problem ProblemFor(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT: return Problem::Unreadable;
        default: return Problem::Unavailable;
    }
}

// Our statements are fixed text, so a plain SQL error while creating or
// preparing them means the file holds a prefs table of some other shape.
Problem SchemaProblemFor(int code) { return (code & 0xff) == SQLITE_ERROR ? Problem::Unreadable : ProblemFor(code); }

// SQLite's message, plus the system's when the failure came from the OS, since
// "unable to open database file" alone doesn't tell the player what to fix.
std::string Reason(sqlite3* db) {
    std::string reason = sqlite3_errmsg(db);
    int code = sqlite3_extended_errcode(db) & 0xff;
    int systemError = sqlite3_system_errno(db);
    bool fromSystem = code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_READONLY;
    if (fromSystem && systemError != 0) reason += std::string(": ") + std::strerror(systemError);
    return reason;
}

// The integrity report lists problems over several lines; the player's
// message has one line, and the first problem is enough to say why.
std::string FirstProblem(std::string report) {
    const std::string banner = "*** in database main ***\n";
    if (report.rfind(banner, 0) == 0) report.erase(0, banner.size());
    for (char& c : report)
        if (c == '\n') c = ' ';
    return report;
}

// One error is enough to know the file is damaged, and stops the check early.
Outcome CheckIntegrity(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &raw, nullptr);
    LocalStatement statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return {ProblemFor(rc), Reason(db)};
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return {ProblemFor(rc), Reason(db)};
    auto first = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (first != nullptr && std::strcmp(first, "ok") == 0) return {};
    return {Problem::Unreadable, "integrity check failed: " + FirstProblem(first ? first : "")};
}

// SQLite quietly falls back to read-only when the OS won't let it write.
Outcome CheckWritable(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) return {Problem::Unavailable, "the file is read-only"};
    return {};
}

// WAL with synchronous=FULL: a commit is one append to the -wal file and one
// fsync, where the rollback journal needs a journal write, two fsyncs and a
// delete per commit. FULL (instead of WAL's usual NORMAL) syncs at every
// commit, so a write that returned survives a power cut, not only a crash.
// Where the file system can't do WAL, SQLite keeps its rollback journal,
// which under FULL is just as safe, only slower.
Outcome ConfigureJournal(sqlite3* db) {
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        int rc = sqlite3_exec(db, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return {ProblemFor(rc), Reason(db)};
    }
    return {};
}

Outcome EnsureTable(sqlite3* db) {
    int rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return {SchemaProblemFor(rc), Reason(db)};
    return {};
}

Outcome Prepare(sqlite3* db, const char* sql, LocalStatement& out) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) return {SchemaProblemFor(rc), Reason(db)};
    return {};
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// False for a type number this game never writes.
bool ReadValue(sqlite3_stmt* row, PrefValue& value) {
    switch (sqlite3_column_int(row, 1)) {
        case kIntType: value = sqlite3_column_int(row, 2); return true;
        case kFloatType:
            // SQLite stores a NaN as NULL.
            value = sqlite3_column_type(row, 3) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                               : static_cast<float>(sqlite3_column_double(row, 3));
            return true;
        case kStringType: value = ColumnString(row, 4); return true;
        default: return false;
    }
}

Outcome LoadRows(sqlite3* db, MemoryPrefStore& rows) {
    LocalStatement select(nullptr, sqlite3_finalize);
    Outcome outcome = Prepare(db, kSelectAll, select);
    if (!outcome.Ok()) return outcome;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        PrefValue value;
        std::string key = ColumnString(select.get(), 0);
        if (!ReadValue(select.get(), value))
            return {Problem::Unreadable, "key '" + key + "' has a value type this game doesn't know"};
        rows.Set(key, std::move(value));
    }
    if (rc != SQLITE_DONE) return {ProblemFor(rc), Reason(db)};
    return {};
}

// Brings a just-opened file to the point where it can be read and written.
Outcome SetUp(sqlite3* db, LocalStatement& upsert, MemoryPrefStore& rows) {
    Outcome outcome = CheckIntegrity(db);
    if (outcome.Ok()) outcome = CheckWritable(db);
    if (outcome.Ok()) outcome = ConfigureJournal(db);
    if (outcome.Ok()) outcome = EnsureTable(db);
    if (outcome.Ok()) outcome = Prepare(db, kUpsert, upsert);
    if (outcome.Ok()) outcome = LoadRows(db, rows);
    return outcome;
}

// Binds the three value columns: the one matching the value's type, the rest NULL.
void BindValue(sqlite3_stmt* statement, const PrefValue& value) {
    sqlite3_bind_null(statement, 3);
    sqlite3_bind_null(statement, 4);
    sqlite3_bind_null(statement, 5);
    if (auto i = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 3, *i);
    } else if (auto f = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 4, *f);
    } else if (auto s = std::get_if<std::string>(&value)) {
        sqlite3_bind_text64(statement, 5, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

}  // namespace

void SqlitePrefStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqlitePrefStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePrefStore::Opened SqlitePrefStore::Open(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (raw == nullptr) return {nullptr, Problem::Unavailable, sqlite3_errstr(rc)};
    if (rc != SQLITE_OK) return {nullptr, ProblemFor(rc), Reason(raw)};
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    LocalStatement upsert(nullptr, sqlite3_finalize);
    MemoryPrefStore rows;
    Outcome outcome = SetUp(raw, upsert, rows);
    if (!outcome.Ok()) return {nullptr, outcome.problem, outcome.reason};

    Statement cached(upsert.release());
    std::unique_ptr<SqlitePrefStore> store(
        new SqlitePrefStore(path, std::move(db), std::move(cached), std::move(rows)));
    return {std::move(store), Problem::None, ""};
}

SqlitePrefStore::SqlitePrefStore(std::string path, Db db, Statement upsert, MemoryPrefStore rows)
    : path_(std::move(path)), db_(std::move(db)), upsert_(std::move(upsert)), cache_(std::move(rows)) {}

SqlitePrefStore::~SqlitePrefStore() = default;

int SqlitePrefStore::GetInt(const std::string& key, int fallback) const { return cache_.GetInt(key, fallback); }

float SqlitePrefStore::GetFloat(const std::string& key, float fallback) const { return cache_.GetFloat(key, fallback); }

std::string SqlitePrefStore::GetString(const std::string& key, const std::string& fallback) const {
    return cache_.GetString(key, fallback);
}

bool SqlitePrefStore::HasKey(const std::string& key) const { return cache_.HasKey(key); }

void SqlitePrefStore::SetInt(const std::string& key, int value) { Set(key, value); }

void SqlitePrefStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::map<std::string, PrefValue> SqlitePrefStore::All() const { return cache_.All(); }

// The cache takes the value even when the disk write fails, so the rest of
// this run sees what the game just set; only the next launch would miss it.
void SqlitePrefStore::Set(const std::string& key, PrefValue value) {
    Write(key, value);
    cache_.Set(key, std::move(value));
}

// One autocommit statement, so the write is its own transaction, committed
// and synced when sqlite3_step returns.
bool SqlitePrefStore::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    BindValue(statement, value);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) lastWriteError_ = Reason(db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

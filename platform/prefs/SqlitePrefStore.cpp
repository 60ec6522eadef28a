#include "platform/prefs/SqlitePrefStore.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <thread>
#include <type_traits>
#include <utility>

namespace {

using Problem = SqlitePrefStore::Problem;
using Cause = SqlitePrefStore::Cause;
using Refusal = SqlitePrefStore::Refusal;
using LocalStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The type column holds the PrefValue index, so the order must never change
// or old files would read back with the wrong types.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kIntType, PrefValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatType, PrefValue>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kStringType, PrefValue>, std::string>);

// Another process holding the file: reading it at launch waits for as long as
// it takes (saying so after kTellWaitingAfter), setting it up for writing at
// launch waits a little, a write during play not at all (the value waits in
// memory for the next one), and the last try at exit a little.
constexpr auto kTellWaitingAfter = std::chrono::seconds(2);
constexpr auto kReadRetryPause = std::chrono::milliseconds(10);
constexpr int kOpenBusyTimeoutMs = 2000;
constexpr int kWriteBusyTimeoutMs = 0;
constexpr int kCloseBusyTimeoutMs = 1000;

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
    if (db == nullptr) return "out of memory";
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
// This is the first read of the file: a plain error here is a header SQLite
// can't use ("unsupported file format"), so the file is damaged too.
Outcome CheckIntegrity(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &raw, nullptr);
    LocalStatement statement(raw, sqlite3_finalize);
    if (rc != SQLITE_OK) return {SchemaProblemFor(rc), Reason(db)};
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return {SchemaProblemFor(rc), Reason(db)};
    auto first = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (first != nullptr && std::strcmp(first, "ok") == 0) return {};
    return {Problem::Unreadable, "integrity check failed: " + FirstProblem(first ? first : "")};
}

// SQLite quietly falls back to read-only when the OS won't let it write.
bool OpenedReadOnly(sqlite3* db) { return sqlite3_db_readonly(db, "main") == 1; }

bool Writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT; }

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// A file system mounted read-only turns down every file SQLite would make
// beside the store, some of them with errors that say nothing of it (a -wal
// that can't be made is "No such file or directory" when SQLite then looks
// for one to read).
bool OnReadOnlyFileSystem(const std::string& path) {
    struct statvfs info {};
    return ::statvfs(FolderOf(path).c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// Which of the files the store needs this process may not write, for the message.
std::string ReadOnlyReason(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (OnReadOnlyFileSystem(path)) return "the file system holding " + folder + " is read-only";
    for (const char* suffix : {"", "-wal", "-shm"})
        if (!Writable(path + suffix)) return "the file " + path + suffix + " is read-only";
    if (::access(folder.c_str(), W_OK) != 0) return "the folder " + folder + " is read-only";
    return "the file is read-only";
}

// Sorts a failure to write (or to set up writing) into what the player can do
// something about, with the words to tell them.
Refusal RefusalOf(sqlite3* db, int code, const std::string& path) {
    const int primary = code & 0xff;
    const int system = db != nullptr ? sqlite3_system_errno(db) : 0;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return {Cause::InUse, "the file is in use by another process, perhaps a second copy of the game"};
    // SQLite often loses the system's error for a failed write; on a disk
    // that works, a write fails for want of room (a full disk, a quota, a
    // file size limit). The -shm grows when the file is first read.
    const bool writeFailed = code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_SHMSIZE;
    if (primary == SQLITE_FULL || writeFailed || system == ENOSPC || system == EFBIG || system == EDQUOT)
        return {Cause::DiskFull, "the disk is full or refuses to write: " + Reason(db)};
    if (primary == SQLITE_READONLY || system == EROFS || system == EACCES || OnReadOnlyFileSystem(path))
        return {Cause::ReadOnly, ReadOnlyReason(path) + ": " + Reason(db)};
    return {Cause::Other, Reason(db)};
}

// The failure of the latest call on `db`, sorted.
Refusal LatestRefusal(sqlite3* db, const std::string& path) {
    return RefusalOf(db, db != nullptr ? sqlite3_extended_errcode(db) : SQLITE_NOMEM, path);
}

// Reading at launch waits for another process that keeps the file from being
// read (SQLite's exclusive locking mode, a long change): nothing plays yet,
// and progress that was not read can't be shown or added to. The player hears
// why once the wait is long enough to notice.
struct LaunchWait {
    const std::string& path;
    const SqlitePrefStore::Reporter& reporter;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    bool told = false;
};

int WaitToRead(void* data, int) {
    auto& wait = *static_cast<LaunchWait*>(data);
    if (!wait.told && std::chrono::steady_clock::now() - wait.since >= kTellWaitingAfter) {
        wait.told = true;
        wait.reporter("Preference store " + wait.path +
                      " is in use by another process that keeps it from being read; the game waits for it, so "
                      "that your progress shows.");
    }
    std::this_thread::sleep_for(kReadRetryPause);
    return 1;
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

// How one row read: a value, a type number this game never writes, or a
// value column holding something else than the row's type says.
enum class RowRead { Value, UnknownType, WrongColumn };

RowRead ReadValue(sqlite3_stmt* row, PrefValue& value) {
    switch (sqlite3_column_int(row, 1)) {
        case kIntType: {
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return RowRead::WrongColumn;
            const sqlite3_int64 whole = sqlite3_column_int64(row, 2);
            if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
                return RowRead::WrongColumn;
            value = static_cast<int>(whole);
            return RowRead::Value;
        }
        case kFloatType: {
            // SQLite stores a NaN as NULL.
            const int type = sqlite3_column_type(row, 3);
            if (type == SQLITE_NULL) value = std::numeric_limits<float>::quiet_NaN();
            else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
                value = static_cast<float>(sqlite3_column_double(row, 3));
            else return RowRead::WrongColumn;
            return RowRead::Value;
        }
        case kStringType:
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT) return RowRead::WrongColumn;
            value = ColumnString(row, 4);
            return RowRead::Value;
        default: return RowRead::UnknownType;
    }
}

const char* TypeName(int type) {
    switch (type) {
        case kIntType: return "a whole number";
        case kFloatType: return "a number";
        default: return "a text";
    }
}

bool HasPrefsTable(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1, &raw, nullptr);
    LocalStatement statement(raw, sqlite3_finalize);
    return raw != nullptr && sqlite3_step(raw) == SQLITE_ROW;
}

// A row whose value sits in the wrong column (a text where a number belongs,
// a number too big for an int) is left out, so the key reads as its default,
// and `notes` says so.
Outcome LoadRows(sqlite3* db, const std::string& path, MemoryPrefStore& rows, std::vector<std::string>& notes) {
    LocalStatement select(nullptr, sqlite3_finalize);
    Outcome outcome = Prepare(db, kSelectAll, select);
    if (!outcome.Ok()) return outcome;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        PrefValue value;
        std::string key = ColumnString(select.get(), 0);
        switch (ReadValue(select.get(), value)) {
            case RowRead::Value: rows.Set(key, std::move(value)); break;
            case RowRead::UnknownType:
                return {Problem::Unreadable, "key '" + key + "' has a value type this game doesn't know"};
            case RowRead::WrongColumn:
                notes.push_back("Preference store " + path + ": key '" + key + "' should hold " +
                                TypeName(sqlite3_column_int(select.get(), 1)) +
                                " but holds something else; it reads as its default.");
                break;
        }
    }
    if (rc != SQLITE_DONE) return {ProblemFor(rc), Reason(db)};
    return {};
}

// What opening needs to hand over besides the connection.
struct Loaded {
    MemoryPrefStore rows;
    std::vector<std::string> notes;
    bool readOnly = false;
};

// Reads what the file holds. A -wal or -shm this process can't write (left by
// a run as another user, or from when the folder was read-only) makes every
// write fail, so such a file is only read.
Outcome ReadFile(sqlite3* db, const std::string& path, Loaded& loaded) {
    Outcome outcome = CheckIntegrity(db);
    if (!outcome.Ok()) return outcome;
    loaded.readOnly = OpenedReadOnly(db) || !Writable(path + "-wal") || !Writable(path + "-shm");
    return HasPrefsTable(db) ? LoadRows(db, path, loaded.rows, loaded.notes) : Outcome{};
}

// Brings a file that was read to the point where the game can write it.
Outcome PrepareWrites(sqlite3* db, LocalStatement& upsert) {
    Outcome outcome = ConfigureJournal(db);
    if (outcome.Ok()) outcome = EnsureTable(db);
    if (outcome.Ok()) outcome = Prepare(db, kUpsert, upsert);
    return outcome;
}

// A -wal with nothing in it (or none) means the file holds every change.
bool NothingInWal(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path + "-wal", error);
    if (!error) return size == 0;
    return !std::filesystem::exists(path + "-wal", error) && !error;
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

namespace {
// The path as an SQLite file URI, to open it with query parameters.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri + "?" + query;
}
}  // namespace

void SqlitePrefStore::DefaultReporter(const std::string& message) {
    std::cerr << message << std::endl;
    if (Engine::HasCurrent()) Log::Write(message);
}

SqlitePrefStore::Opened SqlitePrefStore::Open(const std::string& path, Reporter reporter) {
    if (!reporter) reporter = DefaultReporter;
    Refusal refusal;
    Opened opened = OpenWith(path, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, reporter, refusal);
    if (opened.problem == Problem::Unavailable) {
        // The file can't be written now (a full disk, a read-only file system):
        // read it all the same, so the player's progress shows.
        Opened read = ReadAsItIs(path, reporter);
        if (!read.store) return opened;
        if (refusal.cause != Cause::ReadOnly) read.store->access_ = Access::Retries;
        opened = std::move(read);
    }
    if (!opened.store) return opened;
    SqlitePrefStore& store = *opened.store;
    store.reporter_ = std::move(reporter);
    if (store.access_ == Access::Writes) return opened;
    // Said here once; a refused write of the same cause says nothing more.
    if (store.access_ == Access::ReadsOnly) refusal.cause = Cause::ReadOnly;
    store.told_.insert(refusal.cause);
    opened.notes.insert(opened.notes.begin(), store.AccessNote(refusal));
    return opened;
}

SqlitePrefStore::Opened SqlitePrefStore::OpenToRead(const std::string& path) {
    return ReadAsItIs(path, DefaultReporter);
}

SqlitePrefStore::Opened SqlitePrefStore::ReadAsItIs(const std::string& path, const Reporter& reporter) {
    Refusal ignored;
    Opened read = OpenWith(path, path, SQLITE_OPEN_READONLY, reporter, ignored);
    if (read.store || !NothingInWal(path)) return read;
    // SQLite reads a file in WAL mode through a -shm beside it, which a
    // read-only folder or a full disk can't hold. With nothing in its -wal
    // the file holds everything, so it may be read as it stands.
    Opened asItStands =
        OpenWith(path, FileUri(path, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, reporter, ignored);
    return asItStands.store ? std::move(asItStands) : std::move(read);
}

SqlitePrefStore::Opened SqlitePrefStore::OpenWith(const std::string& path, const std::string& name, int flags,
                                                  const Reporter& reporter, Refusal& refusal) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    Db db(raw);
    if (raw == nullptr) return Failed(Problem::Unavailable, sqlite3_errstr(rc));
    if (rc != SQLITE_OK) {
        refusal = RefusalOf(raw, rc, path);
        return Failed(ProblemFor(rc), Reason(raw));
    }

    LaunchWait wait{path, reporter};
    sqlite3_busy_handler(raw, WaitToRead, &wait);
    Loaded loaded;
    Outcome outcome = ReadFile(raw, path, loaded);
    sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);  // and the wait's handler goes
    if (wait.told && outcome.Ok()) reporter("Preference store " + path + " is free again; your progress is read.");
    if (!outcome.Ok()) {
        refusal = LatestRefusal(raw, path);
        return Failed(outcome.problem, outcome.reason);
    }

    Access access = loaded.readOnly ? Access::ReadsOnly : Access::Writes;
    LocalStatement upsert(nullptr, sqlite3_finalize);
    if (access == Access::Writes) {
        outcome = PrepareWrites(raw, upsert);
        // A table we can't use is damage; anything else is this moment's trouble.
        if (outcome.problem == Problem::Unreadable) return Failed(outcome.problem, outcome.reason);
        if (!outcome.Ok()) {
            refusal = LatestRefusal(raw, path);
            access = refusal.cause == Cause::ReadOnly ? Access::ReadsOnly : Access::Retries;
            upsert.reset();
        }
    }
    sqlite3_busy_timeout(raw, kWriteBusyTimeoutMs);

    Statement cached(upsert.release());
    std::unique_ptr<SqlitePrefStore> store(
        new SqlitePrefStore(path, std::move(db), std::move(cached), std::move(loaded.rows), access));
    Opened result;
    result.store = std::move(store);
    result.notes = std::move(loaded.notes);
    return result;
}

SqlitePrefStore::Opened SqlitePrefStore::Failed(Problem problem, std::string reason) {
    Opened opened;
    opened.problem = problem;
    opened.reason = std::move(reason);
    return opened;
}

SqlitePrefStore::SqlitePrefStore(std::string path, Db db, Statement upsert, MemoryPrefStore rows, Access access)
    : path_(std::move(path)),
      db_(std::move(db)),
      upsert_(std::move(upsert)),
      cache_(std::move(rows)),
      access_(access),
      busyTimeoutMs_(kWriteBusyTimeoutMs),
      reporter_(DefaultReporter) {}

std::string SqlitePrefStore::AccessNote(const Refusal& refusal) const {
    if (access_ == Access::ReadsOnly)
        return "Preference store " + path_ + " can only be read (" + ReadOnlyReason(path_) +
               "); progress shows, but changes this run will not be saved.";
    return "Preference store " + path_ + " could not be written (" + refusal.reason +
           "); progress shows, and the game goes on with the settings in memory and tries again at the next change "
           "and at exit.";
}

// The last try for what is still unsaved, and the player told what is lost.
SqlitePrefStore::~SqlitePrefStore() {
    if (unsaved_.empty()) return;
    busyTimeoutMs_ = kCloseBusyTimeoutMs;
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs_);
    if (Flush()) return;
    Report("Preference store " + path_ + ": " + std::to_string(unsaved_.size()) +
           (unsaved_.size() == 1 ? " setting" : " settings") + " changed this run could not be saved (" +
           lastWriteError_ + ").");
}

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
// this run sees what the game just set; the write is tried again later.
void SqlitePrefStore::Set(const std::string& key, PrefValue value) {
    unsaved_.insert_or_assign(key, value);
    cache_.Set(key, std::move(value));
    if (batchDepth_ == 0) Flush();
}

void SqlitePrefStore::BeginBatch() { ++batchDepth_; }

void SqlitePrefStore::EndBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) Flush();
}

bool SqlitePrefStore::Flush() {
    if (unsaved_.empty()) return true;
    std::optional<Refusal> refusal = Commit();
    if (!refusal) {
        if (!told_.empty())
            Report("Preference store " + path_ + " is written again; the settings kept in memory are saved.");
        unsaved_.clear();
        told_.clear();
        lastWriteError_.clear();
        return true;
    }
    lastWriteError_ = refusal->reason;
    if (told_.insert(refusal->cause).second)
        Report("Preference store " + path_ + " could not be written (" + refusal->reason +
               "); the game goes on with the settings in memory and tries again at the next change and at exit.");
    return false;
}

// One transaction for every unsaved change: committed and synced when it
// returns, or rolled back whole.
std::optional<Refusal> SqlitePrefStore::Commit() {
    if (access_ == Access::ReadsOnly) return Refusal{Cause::ReadOnly, ReadOnlyReason(path_)};
    if (access_ == Access::Retries) {
        if (std::optional<Refusal> refusal = SetUpWrites()) return refusal;
        access_ = Access::Writes;
    }
    sqlite3* db = db_.get();
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it)
        if (int step = Write(it->first, it->second); step != SQLITE_DONE) rc = step;
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return std::nullopt;
    Refusal refusal = LatestRefusal(db, path_);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return refusal;
}

// A file read at launch without a connection that may write (a full disk kept
// SQLite from making its -shm) gets one now; then the steps that make the file
// ready for the game's writes.
std::optional<Refusal> SqlitePrefStore::SetUpWrites() {
    if (OpenedReadOnly(db_.get())) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Db writable(raw);
        if (rc != SQLITE_OK) return RefusalOf(raw, rc, path_);
        if (OpenedReadOnly(raw)) return Refusal{Cause::ReadOnly, ReadOnlyReason(path_)};
        sqlite3_busy_timeout(raw, busyTimeoutMs_);
        db_ = std::move(writable);
    }
    LocalStatement upsert(nullptr, sqlite3_finalize);
    if (!PrepareWrites(db_.get(), upsert).Ok()) return LatestRefusal(db_.get(), path_);
    upsert_.reset(upsert.release());
    return std::nullopt;
}

void SqlitePrefStore::Report(const std::string& message) const {
    if (reporter_) reporter_(message);
}

// One row of the open transaction; SQLite's result code.
int SqlitePrefStore::Write(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    BindValue(statement, value);
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

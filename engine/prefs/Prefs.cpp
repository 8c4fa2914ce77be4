// The preferences store on SQLite: one table of (key, value), values typed by SQLite itself
// (INTEGER for ints, TEXT for strings), everything read once at open and written back in
// one transaction per save.
#include "engine/prefs/Prefs.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PrefsMemory.h"

namespace Engine {
namespace {
// Keeps preferences in memory and mirrors them to a SQLite file. Opening checks the file, loads
// its rows into values and prepares the two statements that Save uses. Getters and setters touch
// only memory; setters record changed keys in dirty, and Save writes those in one transaction. A
// file that is damaged or belongs to something else is renamed by MoveAside, which then opens a
// fresh store. When the file cannot be used at all, db stays null and the store works from memory
// alone.
constexpr const char* kCreate = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value)";

// The fraction is cut off and out-of-range values stop at the limits: -1.9 gives -1 and 3e9 gives
// 2147483647. NaN is handled first because clamp would let it through and converting it to int is
// undefined.
int ClampToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(v);
}

int ClampToInt(sqlite3_int64 v) {
    return static_cast<int>(
        std::clamp<sqlite3_int64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Uses the runtime's clock when there is one, so a simulated clock also decides the name of a file
// moved aside.
std::int64_t NowSeconds() {
    if (Runtime* rt = Runtime::TryCurrent()) return static_cast<std::int64_t>(rt->clock.UnixSeconds());
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Runs one statement with no results; the error text when it fails.
bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // SQLite may give no message, in which case the text for the result code stands in. The
    // message is SQLite's memory and is freed below; freeing null is harmless.
    if (rc != SQLITE_OK && error) *error = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Codes that say the file itself is not a database we can trust, as opposed to a locked,
// read-only or missing one.
bool IsCorruptCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Another program holds the file: it will be free again, unlike a damaged or missing one.
bool IsLockedCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// How long the first open waits for a lock another program holds, and how long each later
// try at a locked file may hold up a frame.
constexpr int kOpenWaitMilliseconds = 2000;
constexpr int kRetryWaitMilliseconds = 10;
// Saves come often; a locked file is tried at most this often.
constexpr double kRetryIntervalSeconds = 1.0;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// True when some unique index of the table covers exactly the key column: without one,
// INSERT OR REPLACE would append a second row for a key instead of replacing the first.
bool KeyIsUnique(sqlite3* db) {
    std::vector<std::string> unique;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA index_list(prefs)", -1, &q, nullptr) == SQLITE_OK) {
        // Columns: seq, name, unique, origin, partial.
        while (sqlite3_step(q) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(q, 1);
            if (name && sqlite3_column_int(q, 2) == 1 && sqlite3_column_int(q, 4) == 0)
                unique.emplace_back(reinterpret_cast<const char*>(name));
        }
    }
    sqlite3_finalize(q);
    for (const std::string& index : unique) {
        std::vector<std::string> columns;
        q = nullptr;
        const std::string sql = "PRAGMA index_info(\"" + index + "\")";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) == SQLITE_OK) {
            while (sqlite3_step(q) == SQLITE_ROW) {
                const unsigned char* column = sqlite3_column_text(q, 2);
                columns.emplace_back(column ? reinterpret_cast<const char*>(column) : "");
            }
        }
        sqlite3_finalize(q);
        if (columns == std::vector<std::string>{"key"}) return true;
    }
    return false;
}
}  // namespace

Prefs::Prefs(std::string path_) : path(std::move(path_)) {
    if (path.empty()) {
        Engine::Log("prefs: no path given; preferences are kept in memory only");
        return;
    }
    Open(kOpenWaitMilliseconds);
}

Prefs::~Prefs() {
    Close();
}

Prefs* Prefs::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<Prefs>() : nullptr;
}

void Prefs::Close() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    sqlite3_finalize(begin);
    sqlite3_finalize(commit);
    upsert = erase = begin = commit = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
}

bool Prefs::Open(int busyMilliseconds) {
    // Installed when the program started; named here so its file is in every program with a store.
    PrefsMemory::Install();
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Engine::Log("prefs: cannot open " + path + " (" + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)) +
                    "); preferences are kept in memory only");
        Close();
        return false;
    }
    sqlite3_busy_timeout(db, busyMilliseconds);
    const bool opened = Load();
    // Saves wait as long as the first open did: a lock taken meanwhile is a short one.
    if (db) sqlite3_busy_timeout(db, kOpenWaitMilliseconds);
    return opened;
}

bool Prefs::Reopen() {
    const double now = SteadySeconds();
    if (lastTry != 0 && now - lastTry < kRetryIntervalSeconds) return false;
    lastTry = now;
    // What this session did stays as it is; the file fills in every key it left alone.
    Values session = std::move(values);
    values.clear();
    locked = false;
    if (!Open(kRetryWaitMilliseconds) || !db) {
        values = std::move(session);
        RelistDirty();
        // Still locked: the next Save tries again. Anything else has been logged by Open and
        // leaves the store in memory for good, as at start.
        return false;
    }
    lockReported = false;
    if (clearAll) {
        values = std::move(session);
    } else {
        for (const std::string& key : deleted) values.erase(key);
        for (auto& [key, value] : session)
            if (value.dirty) values[key] = std::move(value);
    }
    RelistDirty();
    Engine::Log("prefs: " + path + " is free again; writing the changes kept in memory");
    return true;
}

bool Prefs::HoldOff() {
    // Said once, not at every later try.
    if (!lockReported)
        Engine::Log("prefs: " + path +
                    " is locked by another program; playing on with the changes kept in memory, "
                    "they are written once it is free");
    lockReported = true;
    locked = true;
    Close();
    return false;
}

namespace {
// Runs quick_check, the first read of the file, so a foreign or damaged file shows up here.
// SQLITE_ROW when the file could be read, with `problem` saying what is wrong with it, if
// anything; else the code it could not be read with.
int CheckIntegrity(sqlite3* db, std::string& problem) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(check, 0);
            if (!text || std::string(reinterpret_cast<const char*>(text)) != "ok")
                problem = text ? reinterpret_cast<const char*>(text) : "integrity check failed";
        }
    }
    sqlite3_finalize(check);
    if (rc == SQLITE_ROW || !problem.empty()) return SQLITE_ROW;
    if (!IsLockedCode(rc) && IsCorruptCode(rc)) {
        problem = sqlite3_errstr(rc);
        return SQLITE_ROW;
    }
    return rc;
}

// Our table must have our two columns; a database holding only other tables is someone
// else's file, and an empty one is a fresh store. Empty when the file is ours to use.
std::string SchemaProblem(sqlite3* db) {
    bool hasTable = false, hasKey = false, hasValue = false;
    int otherTables = 0;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &q, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(q) == SQLITE_ROW) {
            std::string name = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            if (name == "prefs")
                hasTable = true;
            else if (name.rfind("sqlite_", 0) != 0)
                ++otherTables;
        }
    }
    sqlite3_finalize(q);
    if (hasTable) {
        q = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &q, nullptr) == SQLITE_OK) {
            while (sqlite3_step(q) == SQLITE_ROW) {
                std::string column = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
                hasKey |= column == "key";
                hasValue |= column == "value";
            }
        }
        sqlite3_finalize(q);
        if (!hasKey || !hasValue) return "its prefs table has the wrong columns";
        if (!KeyIsUnique(db)) return "its prefs table has no unique key";
    } else if (otherTables > 0) {
        return "it is a database of something else";
    }
    return {};
}
}  // namespace

bool Prefs::Load() {
    std::string problem;
    if (const int readable = CheckIntegrity(db, problem); readable != SQLITE_ROW) {
        if (IsLockedCode(readable)) return HoldOff();
        Engine::Log("prefs: cannot read " + path + " (" + sqlite3_errmsg(db) +
                    "); preferences are kept in memory only");
        Close();
        return false;
    }
    if (problem.empty()) problem = SchemaProblem(db);
    if (!problem.empty()) {
        MoveAside(problem);
        return db != nullptr;
    }

    std::string error;
    if (!Exec(db, "PRAGMA journal_mode = DELETE") || !Exec(db, "PRAGMA synchronous = FULL") ||
        !Exec(db, kCreate, &error)) {
        if (IsLockedCode(sqlite3_extended_errcode(db))) return HoldOff();
        Engine::Log("prefs: cannot write " + path + " (" + (error.empty() ? sqlite3_errmsg(db) : error) +
                    "); preferences are kept in memory only");
        Close();
        return false;
    }

    const int rc = ReadValues();
    if (rc != SQLITE_DONE) {
        bool corrupt = IsCorruptCode(rc);
        std::string what = sqlite3_errmsg(db);
        values.clear();
        if (IsLockedCode(rc)) return HoldOff();
        if (corrupt) {
            MoveAside(what);
            return db != nullptr;
        }
        Engine::Log("prefs: cannot read " + path + " (" + what + "); preferences are kept in memory only");
        Close();
        return false;
    }

    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &upsert,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr) != SQLITE_OK) {
        Engine::Log("prefs: cannot prepare " + path + " (" + sqlite3_errmsg(db) +
                    "); preferences are kept in memory only");
        Close();
        return false;
    }
    return true;
}

int Prefs::ReadValues() {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        if ((rc = sqlite3_step(select)) != SQLITE_ROW) break;
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        if (!k) continue;
        std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        Value v;
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER:
                v.number = ClampToInt(sqlite3_column_int64(select, 1));
                break;
            case SQLITE_FLOAT:
                v.number = ClampToInt(sqlite3_column_double(select, 1));
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                v.isString = true;
                const void* data = sqlite3_column_blob(select, 1);
                int n = sqlite3_column_bytes(select, 1);
                if (data && n > 0) v.text.assign(static_cast<const char*>(data), static_cast<std::size_t>(n));
                break;
            }
            default:
                continue;  // NULL: as if the key were absent
        }
        values[std::move(key)] = std::move(v);
    }
    sqlite3_finalize(select);
    return rc;
}

void Prefs::MoveAside(const std::string& reason) {
    Close();
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string base = path + ".corrupt-" + std::to_string(NowSeconds());
    std::string target = base;
    // Never overwrite an earlier copy: it may be the only trace of a lost save.
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Engine::Log("prefs: " + path + " is not a preferences store (" + reason +
                    ") and cannot be moved aside (" + ec.message() +
                    "); preferences are kept in memory only");
        return;
    }
    // A journal left beside the damaged file belongs with it, not with the fresh store.
    for (const char* suffix : {"-journal", "-wal"}) {
        std::error_code e;
        if (fs::exists(path + suffix, e)) fs::rename(path + suffix, target + suffix, e);
    }
    std::error_code e;
    fs::remove(path + "-shm", e);
    Engine::Log("prefs: warning: " + path + " is not a preferences store (" + reason + "); moved it to " +
                target + " and starting from an empty store");
    Open(kOpenWaitMilliseconds);
}

Prefs::Entry& Prefs::EntryOf(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) it = values.emplace(std::string(key), Value{}).first;
    return *it;
}

void Prefs::MarkDirty(Entry& entry) {
    if (!deleted.empty()) deleted.erase(entry.first);
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty.push_back(&entry);
}

void Prefs::RelistDirty() {
    dirty.clear();
    for (Entry& entry : values)
        if (entry.second.dirty) dirty.push_back(&entry);
}

int Prefs::GetInt(std::string_view key, int def) const {
    auto it = values.find(key);
    return it == values.end() || it->second.isString ? def : it->second.number;
}

void Prefs::SetInt(std::string_view key, int value) {
    Entry& entry = EntryOf(key);
    Value& v = entry.second;
    v.isString = false;
    v.number = value;
    v.text.clear();
    MarkDirty(entry);
}

std::string Prefs::GetString(std::string_view key, const std::string& def) const {
    auto it = values.find(key);
    return it == values.end() || !it->second.isString ? def : it->second.text;
}

void Prefs::SetString(std::string_view key, const std::string& value) {
    Entry& entry = EntryOf(key);
    Value& v = entry.second;
    v.isString = true;
    v.number = 0;
    v.text = value;
    MarkDirty(entry);
}

bool Prefs::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

bool Prefs::IsString(std::string_view key) const {
    auto it = values.find(key);
    return it != values.end() && it->second.isString;
}

void Prefs::DeleteKey(std::string_view key) {
    // Everything on disk is also in memory, so a key we do not hold has nothing to delete.
    auto it = values.find(key);
    if (it == values.end()) return;
    if (it->second.dirty) std::erase(dirty, &*it);
    deleted.emplace(key);
    values.erase(it);
}

void Prefs::DeleteAll() {
    values.clear();
    dirty.clear();
    deleted.clear();
    clearAll = true;
}

bool Prefs::Save() {
    if (!db && (!locked || !Reopen())) return false;
    if (!HasUnsavedChanges()) return true;

    std::string error;
    auto fail = [&](const std::string& what) {
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
        Engine::Log("prefs: cannot save " + path + " (" + what + "); the changes stay in memory");
        return false;
    };
    // Runs one of the transaction's statements; its error text when it fails.
    auto once = [this, &error](sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    };
    // IMMEDIATE takes the write lock up front, so the transaction cannot fail half-way for
    // want of it.
    if (!once(begin)) return fail(error);
    if (clearAll && !Exec(db, "DELETE FROM prefs", &error)) return fail(error);
    auto run = [this](sqlite3_stmt* s, const std::string& key, const Value* value) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            if (value->isString)
                sqlite3_bind_text(s, 2, value->text.data(), static_cast<int>(value->text.size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_int(s, 2, value->number);
        }
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    };
    // A key is never both deleted and listed as changed, so the order of the two is free.
    for (const std::string& key : deleted)
        if (!run(erase, key, nullptr)) return fail(sqlite3_errmsg(db));
    for (const Entry* entry : dirty)
        if (!run(upsert, entry->first, &entry->second)) return fail(sqlite3_errmsg(db));
    if (!once(commit)) return fail(error);
    for (Entry* entry : dirty) entry->second.dirty = false;
    dirty.clear();
    deleted.clear();
    clearAll = false;
    return true;
}

// Copies the keys from memory, so those set but not yet saved are included.
std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

std::string Prefs::DefaultPath() {
    std::string folder;
    // SDL returns null when it has no folder to offer, and the file then goes in the working
    // directory. The string belongs to the caller and is released with SDL_free.
    if (char* pref = SDL_GetPrefPath("Skyroll", "Skyroll")) {
        folder = pref;
        SDL_free(pref);
    }
    if (folder.empty()) return "./prefs.sqlite3";
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + "prefs.sqlite3";
}

// An explicit option wins, then the environment variable, then the default path. A variable that
// is set but empty counts as unset.
std::string Prefs::ResolvePath(const std::string& option) {
    if (!option.empty()) return option;
    if (const char* env = std::getenv("SKYROLL_PREFS"); env && *env) return env;
    return DefaultPath();
}
}  // namespace Engine

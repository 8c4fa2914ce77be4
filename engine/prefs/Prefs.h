// The player's preferences store: ints and strings under string keys, kept in one SQLite file.
// Reads and writes go to memory at once; Save commits every change in one transaction so a
// kill in the middle of a save leaves the previous save intact.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {
class Prefs {
  public:
    // Opens or creates the store at `path` (":memory:" keeps it in memory). A file that is not
    // a store of ours (our table without its unique key included) is moved aside to
    // "<path>.corrupt-<unix time>" and the store starts empty; a path that cannot be opened
    // leaves a working store that only lives in memory. A file another program keeps locked is
    // waited for a moment; while it stays locked the store works in memory, and a later Save
    // opens it once it is free, keeps what it holds for the keys this session left alone, and
    // writes everything changed meanwhile.
    explicit Prefs(std::string path);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    static Prefs* Current();

    // Keys are views: the game asks by literal names, and a name longer than a string keeps
    // inline must not cost a heap block at each read or write of a key already stored.
    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, const std::string& def = "") const;
    void SetString(std::string_view key, const std::string& value);
    bool HasKey(std::string_view key) const;
    bool IsString(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits every key changed or deleted since the last save; false when nothing could be
    // written (the changes stay pending and the next Save tries again).
    bool Save();

    const std::string& Path() const { return path; }
    // Every key, sorted.
    std::vector<std::string> Keys() const;
    // False when the store could not be opened and lives in memory only.
    bool IsPersistent() const { return db != nullptr; }
    // True while the file is held locked by another program (Save keeps trying).
    bool IsLocked() const { return locked; }
    bool HasUnsavedChanges() const { return clearAll || !dirty.empty() || !deleted.empty(); }

    // SDL's per-user preference folder plus "prefs.sqlite3", or "./prefs.sqlite3".
    static std::string DefaultPath();
    // The command-line option when given, else $SKYROLL_PREFS, else DefaultPath().
    static std::string ResolvePath(const std::string& option);

  private:
    struct Value {
        bool isString = false;
        bool dirty = false;  // listed in `dirty`
        int number = 0;
        std::string text;
    };
    using Values = std::map<std::string, Value, std::less<>>;
    using Entry = Values::value_type;
    bool Open(int busyMilliseconds);
    bool Load();
    // Reads every row into `values`; SQLite's last code, SQLITE_DONE when all were read.
    int ReadValues();
    // Save's second try at a file that was locked: true once it is open.
    bool Reopen();
    // The file is locked by another program: closes it and remembers to try again.
    bool HoldOff();
    void Close();
    void MoveAside(const std::string& reason);
    void MarkDirty(Entry& entry);
    // The entry of `key`, made empty when there is none.
    Entry& EntryOf(std::string_view key);
    // Lists every value marked dirty again, after `values` was rebuilt.
    void RelistDirty();

    std::string path;
    Values values;
    // Changed since the last save. The map's entries stay where they are, so pointers to them
    // are kept, and marking a key the game saves over and over costs no heap block.
    std::vector<Entry*> dirty;
    std::set<std::string, std::less<>> deleted;  // deleted since the last save (rare: kept by name)
    bool clearAll = false;                       // DeleteAll since the last save
    bool locked = false;                         // the file was locked by another program when last tried
    bool lockReported = false;                   // the log has said so
    double lastTry = 0;                          // when Save last tried a locked file (steady seconds)
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    // The transaction's own statements, made once: parsed at each save, they would cost
    // SQLite a parser's worth of heap every time.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* erase = nullptr;
};
}  // namespace Engine

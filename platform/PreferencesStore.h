#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace Platform {

// Persistent ints, floats and strings under string keys, kept in one SQLite file.
// Reads come from memory; setters only mark a key, and Save() commits every marked key in one
// transaction, so a crash after Save() loses nothing and a crash before it leaves the last saved
// state intact. Problems are reported on standard error and never thrown: the game always gets
// a working store, in memory only if need be.
class PreferencesStore {
public:
    explicit PreferencesStore(std::filesystem::path file);
    // A store without a file, for code that needs preferences but no persistence.
    static PreferencesStore InMemory();

    PreferencesStore(PreferencesStore&&) noexcept;
    PreferencesStore& operator=(PreferencesStore&&) noexcept;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;
    ~PreferencesStore();

    bool HasKey(const std::string& key) const;
    // A missing key, or one stored with another type, reads as the default.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, std::string defaultValue = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Commits all pending changes at once. On failure they stay pending for the next call.
    void Save();

    // While a batch lives, Save() keeps the changes pending; the end of the outermost batch saves
    // them in one transaction, so steps that belong together reach the disk together or not at all.
    class Batch {
    public:
        explicit Batch(PreferencesStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PreferencesStore& _store;
    };

private:
    using Value = std::variant<int, float, std::string>;
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;

    PreferencesStore() = default;

    void Open();
    void ReplaceUnusableFile(const std::string& problem);
    std::string TryOpen();
    void LoadRows();
    void KeepInMemoryOnly(const std::string& reason);
    std::string WritePending();
    void Set(const std::string& key, Value value);

    template <typename T>
    T Get(const std::string& key, T defaultValue) const;

    std::filesystem::path _file;
    Database _db;
    std::map<std::string, Value> _values;
    std::set<std::string> _pending;
    int _openBatches = 0;
};

}  // namespace Platform

/*
 * Looks up one key in the prefs table, giving no value when the file, table or key is missing.
 */
#include "tests/support/StoredValue.h"

#include <sqlite3.h>

namespace Testing {

std::optional<std::string> StoredValue::Read(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    // Read-only mode also means that a missing file is not created.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(query) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
    }
    // A failed open can still leave a handle, so it is closed on both paths.
    sqlite3_close(db);
    return value;
}

}  // namespace Testing

#pragma once

#include "platform/base/result.h"

namespace SQLite {
class Database;
}

namespace geo {

// Sets the connection up (write-ahead log, full sync, foreign keys, a busy wait) and makes or
// upgrades the tables. The file's user_version counts the upgrades made.
Result<void> PrepareSchema(SQLite::Database& db);

}  // namespace geo

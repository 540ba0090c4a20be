#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "platform/archive/zip_reader.h"
#include "platform/base/result.h"

namespace geo {

// Writes one entry of the archive under `folder` and gives back where it went. A folder entry
// makes the folder; any other entry replaces the file at its place (an existing file or link is
// removed first, so nothing is written through a link) with its data, copied in reads of
// `piece` bytes. A link entry becomes a plain file. Refuses a name that leads outside `folder`.
// On a failure or a stop (polled before every read) the half-written file is removed.
Result<std::string> WriteZipEntry(ZipReader& reader, const ZipEntry& entry,
                                  const std::string& folder, size_t piece,
                                  const std::atomic<bool>* stop);

}  // namespace geo

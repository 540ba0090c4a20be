// Any bytes at all, as a ZIP archive and as a GZip stream: reading every entry must fail cleanly
// or give its data, no entry's target may leave its folder, and unpacking must fail cleanly or
// give the bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/archive/entry_path.h"
#include "platform/archive/gzip.h"
#include "platform/archive/zip_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (auto reader = geo::ZipReader::OpenBytes(bytes)) {
    reader->SetPassword("fuzz");
    char buffer[4096];
    for (std::int64_t i = 0; i < reader->EntryCount(); ++i) {
      auto entry = reader->Entry(i);
      if (!entry) continue;
      if (auto target = geo::EntryTarget("/out", entry->name)) {
        if (target->rfind("/out/", 0) != 0 || target->find("/../") != std::string::npos)
          std::abort();
      }
      auto stream = reader->OpenEntry(i);
      if (!stream) continue;
      size_t total = 0;
      for (;;) {
        auto got = stream->Read(buffer, sizeof buffer);
        if (!got || *got == 0 || (total += *got) > (size_t{64} << 20)) break;
      }
    }
  }
  (void)geo::GZipDecompress(bytes);
  return 0;
}

/*
 * Passes pack and unpack events on to the std::function members that are set, skipping empty ones,
 * since calling an empty std::function throws.
 */
#include "account/content/zip_callback_events.h"

namespace geo {

void UnZipCallbackEvent::OnPostUnzip(const ZipEntry& /*entry*/) {
  // Counted even when nobody listens, and before the call, so the first entry reports 1.
  ++current;
  if (OnUnZip) OnUnZip(current);
}

void UnZipCallbackEvent::OnFinished(bool result) {
  if (OnUnZipFinish) OnUnZipFinish(result);
}

void UnZipCallbackEvent::OnUnzipCount(std::int64_t count) {
  if (OnUnzipcount) OnUnzipcount(count);
}

bool ZipCallbackEvent::OnPreZip(const ZipEntry& /*entry*/) { return true; }

void ZipCallbackEvent::OnPostZip(const ZipEntry& entry) {
  if (OnZip) OnZip(static_cast<std::int64_t>(entry.size));
}

void ZipCallbackEvent::OnFinished(bool result) {
  if (OnZipFinish) OnZipFinish(result);
}

}  // namespace geo

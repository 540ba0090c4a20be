#pragma once

#include <cstdint>
#include <functional>

#include "account/content/zip_utility.h"

namespace geo {

// An unpack's callback that hands the events on to actions, on the unpacking thread.
class UnZipCallbackEvent : public ZipUtility::UnzipCallback {
 public:
  std::function<void(std::int64_t)> OnUnzipcount;  // the file entries to come
  std::function<void(std::int64_t)> OnUnZip;       // entries written so far, after each
  std::function<void(bool)> OnUnZipFinish;         // the result
  std::int64_t current = 0;
  std::int64_t unZipSize = 0;  // not filled

  void OnPostUnzip(const ZipEntry& entry) override;
  void OnFinished(bool result) override;
  void OnUnzipCount(std::int64_t count) override;
};

// A pack's callback that hands the events on to actions, on the packing thread.
class ZipCallbackEvent : public ZipUtility::ZipCallback {
 public:
  std::function<void(std::int64_t)> OnZip;  // each packed entry's size in bytes
  std::function<void(bool)> OnZipFinish;    // the result
  std::int64_t zipSize = 0;                 // not filled

  bool OnPreZip(const ZipEntry& entry) override;
  void OnPostZip(const ZipEntry& entry) override;
  void OnFinished(bool result) override;
};

}  // namespace geo

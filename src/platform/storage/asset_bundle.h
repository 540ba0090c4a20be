#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/picture/picture.h"
#include "platform/storage/background_work.h"

namespace geo {

// A bundle of assets: a ZIP archive whose entries are the assets, in the order they were put in,
// named by their paths ("title.txt", "image/model/earth.png"). An asset is asked for by its
// entry's name, or by that name without the extension ("image/model/earth"), which gives the
// first entry of that stem. Names are matched exactly, letter case included.
//
// Every failure (a missing or damaged archive, a damaged entry, an unknown name, an unloaded
// bundle) is a Result that names the bundle's file. Loading is safe from any thread: the work
// on one bundle takes turns.
class AssetBundle {
 public:
  static Result<AssetBundle> Open(const std::string& path);

  AssetBundle(AssetBundle&&) noexcept;
  AssetBundle& operator=(AssetBundle&&) noexcept;
  ~AssetBundle();

  const std::string& path() const;
  // The entries' names in order; folders are left out.
  const std::vector<std::string>& Names() const;
  bool Contains(std::string_view name) const;

  Result<std::string> LoadBytes(std::string_view name) const;
  Result<std::string> LoadText(std::string_view name) const;  // without a UTF-8 BOM
  Result<Picture> LoadPicture(std::string_view name) const;   // PNG, JPEG or WebP

  // The same on the worker thread, for the main thread to collect in a later frame.
  Pending<std::string> LoadBytesAsync(std::string_view name) const;
  Pending<Picture> LoadPictureAsync(std::string_view name) const;

  // Closes the archive. What was loaded stays; later loads fail. Loads under way on the worker
  // finish first.
  void Unload();
  bool loaded() const;

 private:
  struct Archive;
  explicit AssetBundle(std::shared_ptr<Archive> archive);
  static Result<std::string> Read(Archive& archive, std::string_view name);
  static Result<Picture> Decode(Archive& archive, std::string_view name);

  std::shared_ptr<Archive> archive_;
};

}  // namespace geo

#pragma once

#include <functional>
#include <string>

#include "account/content/asset_bundle_loader.h"
#include "foundation/core/scene_singleton.h"
#include "platform/ui/graphic.h"

namespace geo {

using OnLoadComplete = std::function<void()>;
using OnLoadError = std::function<void()>;
// The new object; none when what was loaded is not an object template.
using OnLoadCompleteObj = std::function<void(Object*)>;
template <class T>
using Callback = std::function<void(T)>;

// Loads pictures and object templates from the resources, bundles by name and pictures by URL,
// each as a routine of the object "ResLoader", made on first use and kept across scene changes,
// so a load outlives the screen that asked for it. Main thread.
//
// An object template is a builder registered with the world under its resource path. In a
// bundle, a template is an asset whose text is the path of a registered template.
class ResLoader : public PersistentSingleton<ResLoader> {
 public:
  // The resource picture (decoded on the worker) on the raw image, which is then shown, and the
  // callback called; a path that names no picture leaves the raw image with none.
  static void LoadResImage(std::string path, RawImage& rawImage, OnLoadComplete callback = {});
  // The template of that path under `parent` (none: the active scene's root), handed to the
  // callback. A path that names a resource but no template gives none; one that names nothing
  // at all is logged and calls nothing.
  static void LoadResObject(std::string path, Object* parent, OnLoadCompleteObj callback = {});
  // A picture by http or https URL, decoded on the worker, on the raw image, which is then
  // shown; the loading overlay closes either way. `error` hears a failed fetch or picture.
  static void LoadStreamImage(std::string path, RawImage& rawImage, OnLoadComplete callback = {},
                              OnLoadError error = {});
  // The bundle of the streaming bundles' folder, not counted; none when it fails.
  static void LoadAB(std::string assetBundleName, OnBundleLoadComplete complete);
  // The bundle's first asset, a template, made under `parent`; the bundle is then unloaded.
  static void LoadABObject(std::string assetBundleName, Object* parent,
                           OnLoadCompleteObj callback = {});
  static void LoadABTextures(std::string assetBundleName, OnTexturesLoadComplete complete);
  // The counted loader's release.
  static void UnloadAB(const std::string& assetBundleName, bool unLoad);

  void GetResImage(std::string path, RawImage& rawImage, OnLoadComplete callback = {});
  void GetResObject(std::string path, Object* parent, OnLoadCompleteObj callback = {});
  void GetStreamImage(std::string path, RawImage& rawImage, OnLoadComplete callback = {},
                      OnLoadError error = {});
  void LoadAssetBundle_Textures(std::string assetBundleName, OnTexturesLoadComplete complete);

 private:
  Routine ResImage(std::string path, Handle<RawImage> rawImage, OnLoadComplete callback);
  Routine ResObject(std::string path, Handle<Object> parent, bool hasParent,
                    OnLoadCompleteObj callback);
  Routine StreamImage(std::string url, Handle<RawImage> rawImage, OnLoadComplete callback,
                      OnLoadError error);
  Routine BundleLoad(std::string name, OnBundleLoadComplete complete);
  Routine BundleObject(std::string name, Handle<Object> parent, bool hasParent,
                       OnLoadCompleteObj callback);
};

}  // namespace geo

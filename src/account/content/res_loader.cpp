/*
 * Loads pictures, objects and bundles in routines that run on the one ResLoader. The static
 * methods pass their arguments to that instance, and the routines wait for background work before
 * they touch the scene. Images and parents travel as Handles, because they may be destroyed during
 * the wait; each routine checks them again before use. Failures are logged, and where a callback
 * takes a bundle or an object it gets null.
 */
#include "account/content/res_loader.h"

#include "account/content/url_cache.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

// Activates the object too, so an image hidden until its picture arrives appears now. The picture
// may be null: ResImage comes here after a failed load as well.
void Show(RawImage& image, PicturePtr picture) {
  image.SetSource({.picture = std::move(picture)});
  image.object().SetActive(true);
}

// The template under the parent; a parent that was asked for but is gone gives none.
Object* Make(World& world, std::string_view path, const Handle<Object>& parent, bool hasParent) {
  // An empty handle has two meanings, which hasParent tells apart: no parent was asked for, so the
  // object is made without one, or the parent was destroyed during the wait, so nothing is made.
  // Callers check HasTemplate first.
  if (hasParent && !parent) {
    Log::Warning("the parent of {} is gone", path);
    return nullptr;
  }
  return world.Instantiate(path, hasParent ? parent.get() : nullptr);
}

}  // namespace

void ResLoader::LoadResImage(std::string path, RawImage& rawImage, OnLoadComplete callback) {
  Instance().GetResImage(std::move(path), rawImage, std::move(callback));
}
void ResLoader::LoadResObject(std::string path, Object* parent, OnLoadCompleteObj callback) {
  Instance().GetResObject(std::move(path), parent, std::move(callback));
}
void ResLoader::LoadStreamImage(std::string path, RawImage& rawImage, OnLoadComplete callback,
                                OnLoadError error) {
  Instance().GetStreamImage(std::move(path), rawImage, std::move(callback), std::move(error));
}
void ResLoader::LoadAB(std::string assetBundleName, OnBundleLoadComplete complete) {
  ResLoader& loader = Instance();
  loader.StartRoutine(loader.BundleLoad(std::move(assetBundleName), std::move(complete)));
}
void ResLoader::LoadABObject(std::string assetBundleName, Object* parent,
                             OnLoadCompleteObj callback) {
  ResLoader& loader = Instance();
  // Whether a parent was asked for is noted now, since an empty handle can't tell it later.
  loader.StartRoutine(loader.BundleObject(std::move(assetBundleName), Handle<Object>(parent),
                                          parent != nullptr, std::move(callback)));
}
void ResLoader::LoadABTextures(std::string assetBundleName, OnTexturesLoadComplete complete) {
  Instance().LoadAssetBundle_Textures(std::move(assetBundleName), std::move(complete));
}
void ResLoader::UnloadAB(const std::string& assetBundleName, bool unLoad) {
  AssetBundleLoader::Instance().Unload(assetBundleName, unLoad);
}

void ResLoader::GetResImage(std::string path, RawImage& rawImage, OnLoadComplete callback) {
  StartRoutine(ResImage(std::move(path), Handle<RawImage>(rawImage), std::move(callback)));
}
void ResLoader::GetResObject(std::string path, Object* parent, OnLoadCompleteObj callback) {
  StartRoutine(
      ResObject(std::move(path), Handle<Object>(parent), parent != nullptr, std::move(callback)));
}
void ResLoader::GetStreamImage(std::string path, RawImage& rawImage, OnLoadComplete callback,
                               OnLoadError error) {
  StartRoutine(StreamImage(std::move(path), Handle<RawImage>(rawImage), std::move(callback),
                           std::move(error)));
}
void ResLoader::LoadAssetBundle_Textures(std::string assetBundleName,
                                         OnTexturesLoadComplete complete) {
  StartRoutine(LoadBundleTextures(std::move(assetBundleName), std::move(complete)));
}

// The parameters are values, not references, because the routine goes on after the call that
// started it has returned.
Routine ResLoader::ResImage(std::string path, Handle<RawImage> rawImage, OnLoadComplete callback) {
  // Found here, read there: the folders belong to the main thread.
  auto decoding =
      RunInBackground<PicturePtr>([path, file = FindResource(path)]() -> Result<PicturePtr> {
        // Each failure in here gives an empty picture as a successful result, so the routine has
        // one case to handle; read and decoding errors are logged on the spot, with their reason.
        if (!file) return PicturePtr{};
        auto bytes = ReadFile(*file);
        if (!bytes) {
          Log::Warning("{}", bytes.error());
          return PicturePtr{};
        }
        auto picture = DecodePicture(*bytes);
        if (!picture) {
          Log::Warning("the resource {} is no picture: {}", path, picture.error());
          return PicturePtr{};
        }
        return std::make_shared<const Picture>(std::move(*picture));
      });
  co_await decoding.Wait();
  // A failed background run and an empty picture both become null here, and share the warning
  // below.
  PicturePtr picture = decoding.result() ? *decoding.result() : nullptr;
  if (!picture) Log::Warning("no picture at Resources/{}", path);
  // The image is skipped when it is gone, but the callback runs in any case, so being called
  // doesn't prove that a picture was shown.
  if (rawImage) Show(*rawImage, std::move(picture));
  if (callback) callback();
}

Routine ResLoader::ResObject(std::string path, Handle<Object> parent, bool hasParent,
                             OnLoadCompleteObj callback) {
  // Puts the work off to the next frame, so the callback doesn't run inside the caller's own call.
  co_await NextFrame();
  if (!world().HasTemplate(path)) {
    // A path with neither template nor resource ends without a callback, while a resource of
    // another kind calls back with null.
    if (!FindResource(path)) {
      Log::Warning("no template or resource at {}", path);
      co_return;
    }
    Log::Warning("the resource {} is not an object template", path);
    if (callback) callback(nullptr);
    co_return;
  }
  Object* made = Make(world(), path, parent, hasParent);
  if (callback) callback(made);
}

Routine ResLoader::BundleLoad(std::string name, OnBundleLoadComplete complete) {
  auto opening = OpenBundleAsync(name);
  co_await opening.Wait();
  BundlePtr bundle = opening.result() ? *opening.result() : nullptr;
  // Called after a failed opening too, with null.
  if (complete) complete(std::move(bundle));
}

Routine ResLoader::BundleObject(std::string name, Handle<Object> parent, bool hasParent,
                                OnLoadCompleteObj callback) {
  auto opening = OpenBundleAsync(name);
  co_await opening.Wait();
  BundlePtr bundle = opening.result() ? *opening.result() : nullptr;
  // Names() must not be empty, as front() is called on it below.
  if (!bundle || bundle->Names().empty()) {
    Log::Warning("the bundle {} holds no template", name);
    if (callback) callback(nullptr);
    co_return;
  }
  // The first asset is read as text that holds a template's path; the object is made from the
  // world's template, not from the bundle. A text "Globe" with a line break after it is trimmed to
  // "Globe".
  auto reading = bundle->LoadBytesAsync(bundle->Names().front());
  co_await reading.Wait();
  // The bytes are a copy held by `reading`, so the bundle can go before they are used, whichever
  // branch follows.
  bundle->Unload();
  Object* made = nullptr;
  // `path` is a view into the text that `reading` keeps, and it stays in scope in the last branch,
  // where Make uses it.
  if (!reading.result()) {
    Log::Warning("{}", reading.result().error());
  } else if (const std::string_view path = TrimSpace(*reading.result());
             !world().HasTemplate(path)) {
    Log::Warning("the first asset of the bundle {} names no template", name);
  } else {
    made = Make(world(), path, parent, hasParent);
  }
  // One call for all outcomes of the read; null also when the parent is gone.
  if (callback) callback(made);
}

}  // namespace geo

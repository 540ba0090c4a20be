/*
 * Looks up a resource, decodes its bytes and returns the pixels in a shared picture with the given
 * name and printed width; a failure at either step names the resource.
 */
#include "platform/ar/target_picture.h"

#include "platform/storage/resources.h"

namespace geo {

Result<TargetPicture> LoadTargetPicture(const std::string& name, const std::string& resource,
                                        float width) {
  auto bytes = LoadResourceBytes(resource);
  if (!bytes) return Failure{"no target picture " + resource};
  auto picture = DecodePicture(*bytes);
  if (!picture) return Failure{resource + ": " + picture.error()};
  return TargetPicture{name, std::make_shared<Picture>(std::move(*picture)), width};
}

}  // namespace geo

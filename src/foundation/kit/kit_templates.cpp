/*
 * Ties each template name to its builder function, which has to happen before Instantiate is asked
 * for that name.
 */
#include "foundation/kit/kit_templates.h"

#include "foundation/kit/crop_image.h"
#include "foundation/kit/paged_scroll.h"
#include "platform/scene/world.h"

namespace geo {

void RegisterKitTemplates(World& world) {
  world.RegisterTemplate(ScrollViewPointManager::kDotTemplate, BuildPagerDot);
  world.RegisterTemplate(CropImageManager::kTemplate, BuildCropCanvas);
}

}  // namespace geo

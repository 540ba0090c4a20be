#pragma once

namespace geo {

class World;

// Registers the kit's templates: the pager's dot "Prefabs/point" and the crop canvas
// "Prefabs/Canvas_CropImage".
void RegisterKitTemplates(World& world);

}  // namespace geo

/*
 * Passes one world to the registration function of each space module.
 */
#include "models/space/space_modules.h"

namespace geo {

void RegisterSpaceModules(World& world) {
  RegisterPlateMotionModule(world);
  RegisterSatelliteModule(world);
  RegisterEarthInSpace(world);
}

}  // namespace geo

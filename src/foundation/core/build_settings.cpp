/*
 * Builds the settings on the first call and hands out that one object for reading and changing.
 */
#include "foundation/core/build_settings.h"

namespace geo {

BuildSettings& Settings() {
  static BuildSettings settings;
  return settings;
}

}  // namespace geo

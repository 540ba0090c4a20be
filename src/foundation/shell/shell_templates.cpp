/*
 * Registers the template builders with the world; CanvasTips::Get relies on this when no tips
 * canvas exists yet.
 */
#include "foundation/shell/shell_templates.h"

#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/guide_template.h"
#include "platform/scene/world.h"

namespace geo {

void RegisterShellTemplates(World& world) {
  world.RegisterTemplate(CanvasTips::kTemplate, BuildCanvasTips);
  RegisterGuideTemplate(world);
}

}  // namespace geo

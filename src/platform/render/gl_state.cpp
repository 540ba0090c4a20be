/*
 * Translates a DrawState into OpenGL calls, setting each switch either way so that nothing carries
 * over from the draw before.
 */
#include "platform/render/gl_state.h"

#include <GLES3/gl3.h>

namespace geo {

void ApplyDrawState(DrawState state) {
  if (state.depth_test) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // With the depth test off OpenGL writes no depth, whatever this mask says.
  glDepthMask(state.depth_write ? GL_TRUE : GL_FALSE);
  switch (state.blend) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE);
      break;
  }
  if (state.cull == CullMode::None) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
  }
}

}  // namespace geo

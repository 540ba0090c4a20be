/*
 * Holds the built-in shaders as constant text and pairs them into the vertex and fragment sources
 * that the rest of the renderer compiles. The mesh shaders share one vertex stage and differ in
 * their fragment stage, while stars, lines and the 2D painter have vertex stages of their own.
 * Attribute locations, uniform names and the in and out variables are a contract with the code
 * that fills them, so a change on one side needs the same change on the other.
 */
#include "platform/render/shader_sources.h"

namespace geo::shaders {
namespace {

// The version directive has to open the source, so this literal is joined in front of each raw
// string, whose own text begins with a line break. Anything defined for a variant, such as
// TEXTURED, has to go in after the version line.
#define GLSL_HEADER "#version 300 es\nprecision highp float;\n"

// Position, uv and colour; world position and normal for the lit ones.
constexpr const char* kMeshVertex = GLSL_HEADER R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view_projection;
uniform mat3 u_normal_matrix;
uniform vec4 u_uv_transform;  // offset xy, then scale zw: uv scrolls and repeats
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  v_uv = a_uv * u_uv_transform.zw + u_uv_transform.xy;
  v_color = a_color;
  gl_Position = u_view_projection * world;
}
)";

// With u_vertex_color at 0 the mix gives white, so the mesh's own colours drop out; at 1 they
// multiply in. The last line premultiplies: (1, 0.5, 0) at alpha 0.5 is written as (0.5, 0.25, 0,
// 0.5).
constexpr const char* kUnlitFragment = GLSL_HEADER R"(
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform float u_vertex_color;  // 0 or 1
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec4 c = texture(u_texture, v_uv) * u_color * mix(vec4(1.0), v_color, u_vertex_color);
  o_color = vec4(c.rgb * c.a, c.a);
}
)";

// Interpolation between vertices shortens normals, hence the normalize. A surface turned away from
// the light keeps just its ambient part: with ambient 0.2 and light 0.8, a 60 degree angle gives
// 0.2 + 0.8 * 0.5 = 0.6, and anything past 90 degrees gives 0.2. Light scales colour and leaves
// alpha alone.
constexpr const char* kLitFragment = GLSL_HEADER R"(
uniform sampler2D u_texture;
uniform vec4 u_color;
uniform vec3 u_light_direction;  // towards the light, unit length
uniform vec3 u_light_color;
uniform vec3 u_ambient;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  vec3 light = u_ambient + u_light_color * max(dot(n, u_light_direction), 0.0);
  vec4 c = texture(u_texture, v_uv) * u_color * v_color;
  o_color = vec4(c.rgb * light * c.a, c.a);
}
)";

// The clamped sun term lights the ground, while the softer day value fades the glint in and the
// night picture out. The sea test turns an excess of blue into a mask: (0.1, 0.2, 0.4) gives 0.2 *
// 8, clamped to 1, and (0.3, 0.3, 0.35) gives 0.4. Clouds replace the ground with white under the
// same light and hide the night picture below them; with ambient 0.1 and sun 0.5 that white is
// 0.55. The night and cloud samplers are read regardless, so a strength of 0 is what cancels them.
constexpr const char* kEarthFragment = GLSL_HEADER R"(
uniform sampler2D u_day;
uniform sampler2D u_night;
uniform sampler2D u_clouds;
uniform vec3 u_sun;  // towards the sun, unit length
uniform vec3 u_eye;
uniform float u_ambient;
uniform float u_night_strength;  // 0 where there is no night picture
uniform float u_cloud_opacity;   // 0 where there is no cloud picture
uniform float u_cloud_offset;    // u, to let the clouds drift
uniform float u_specular;
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  float sun = dot(n, u_sun);
  float day = smoothstep(-0.15, 0.2, sun);  // a soft terminator, about 20 degrees wide
  vec3 albedo = texture(u_day, v_uv).rgb;
  vec3 color = albedo * (u_ambient + (1.0 - u_ambient) * clamp(sun, 0.0, 1.0));

  // Sunlight glints off water: the day picture's sea is bluer than it is red or green.
  float sea = clamp((albedo.b - max(albedo.r, albedo.g)) * 8.0, 0.0, 1.0);
  vec3 to_eye = normalize(u_eye - v_world);
  float glint = pow(max(dot(n, normalize(u_sun + to_eye)), 0.0), 60.0);
  color += vec3(1.0, 0.95, 0.85) * glint * u_specular * sea * day;

  vec4 cloud = texture(u_clouds, v_uv + vec2(u_cloud_offset, 0.0));
  float cover = cloud.a * max(cloud.r, max(cloud.g, cloud.b)) * u_cloud_opacity;
  vec3 night = texture(u_night, v_uv).rgb * u_night_strength * (1.0 - day) * (1.0 - cover);
  color = mix(color, vec3(u_ambient + (1.0 - u_ambient) * clamp(sun, 0.0, 1.0)), cover);
  o_color = vec4(color + night, 1.0);
}
)";

// A sphere a little larger than its planet, drawn on both sides: the far inside makes the halo
// beyond the limb, the near side a rim over the planet's edge.
constexpr const char* kAtmosphereFragment = GLSL_HEADER R"(
uniform vec3 u_sun;
uniform vec3 u_eye;
uniform vec3 u_color;
uniform float u_strength;
uniform float u_limb;  // cos of the angle at which a grazing ray meets the shell: sqrt(1 - 1/r^2)
uniform float u_power;
in vec3 v_world;
in vec3 v_normal;
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal);
  float facing = abs(dot(n, normalize(u_eye - v_world)));
  float glow;
  if (facing < u_limb) {
    glow = pow(facing / u_limb, 2.0);
  } else {
    glow = gl_FrontFacing ? pow((1.0 - facing) / (1.0 - u_limb), u_power) : 0.0;
  }
  float light = smoothstep(-0.35, 0.4, dot(n, u_sun));
  float a = glow * light * u_strength;
  o_color = vec4(u_color * a, a);
}
)";

// At infinity the position enters the view matrix with w = 0, which drops the camera's translation
// and keeps its rotation; w is then put back to 1 for the projection. Depth is pinned just short
// of the far plane, so that nearer geometry hides the stars and they are not clipped. The uv's
// first component carries the star's size: 0.75 is drawn 1.5 pixels wide at half its alpha.
constexpr const char* kStarsVertex = GLSL_HEADER R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform float u_at_infinity;  // 1 to ignore where the camera stands
uniform float u_size_scale;
out vec4 v_color;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  vec4 eye = u_view * vec4(world.xyz, 1.0 - u_at_infinity) + vec4(0.0, 0.0, 0.0, u_at_infinity);
  vec4 clip = u_projection * eye;
  if (u_at_infinity > 0.5) clip.z = clip.w * 0.99999;  // just inside the far plane
  gl_Position = clip;
  float size = a_uv.x * u_size_scale;
  gl_PointSize = max(size, 1.5);
  // Points too small to show shrink in brightness instead.
  v_color = vec4(a_color.rgb, a_color.a * clamp(size / 1.5, 0.0, 1.0));
}
)";

// d runs from 0 at the point's centre to 1 at the middle of its sides, so the square's corners
// fade out and the star looks round. Alpha is full up to 0.35 and has fallen to half at 0.675.
constexpr const char* kStarsFragment = GLSL_HEADER R"(
in vec4 v_color;
out vec4 o_color;
void main() {
  float d = length(gl_PointCoord - vec2(0.5)) * 2.0;
  // A bright core that fades at the rim: small points stay visible, large ones stay soft.
  float a = v_color.a * (1.0 - smoothstep(0.35, 1.0, d));
  o_color = vec4(v_color.rgb * a, a);
}
)";

// Lines come as triangles already placed in clip space, with each fragment's place across and
// along its segment in pixels, so that edges and round ends are smooth at any width.
constexpr const char* kLinesVertex = GLSL_HEADER R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec4 a_segment;
layout(location = 3) in vec4 a_color;
out vec2 v_local;
out vec4 v_segment;
out vec4 v_color;
void main() {
  v_local = a_local;
  v_segment = a_segment;
  v_color = a_color;
  gl_Position = vec4(a_position, 1.0);
}
)";

// d is the signed distance to the line's edge in pixels, negative inside, and alpha falls from 1
// to 0 between -0.5 and 0.5. With half width 3, a fragment 2 pixels across is solid, one at 3 is
// half covered and one at 4 is empty. Past either end, End measures to a round cap's circle or to
// a straight cut. The triangles therefore have to reach a little beyond the nominal edge for the
// soft rim to show.
constexpr const char* kLinesFragment = GLSL_HEADER R"(
in vec2 v_local;    // along, across; pixels
in vec4 v_segment;  // length, half width, round start, round end
in vec4 v_color;
out vec4 o_color;
float End(float beyond, float across, float half_width, float round_end) {
  return round_end > 0.5 ? length(vec2(beyond, across)) - half_width
                         : max(abs(across) - half_width, beyond);
}
void main() {
  float along = v_local.x, across = v_local.y, half_width = v_segment.y;
  float d = abs(across) - half_width;
  if (along < 0.0) d = End(-along, across, half_width, v_segment.z);
  if (along > v_segment.x) d = End(along - v_segment.x, across, half_width, v_segment.w);
  float a = clamp(0.5 - d, 0.0, 1.0) * v_color.a;
  o_color = vec4(v_color.rgb * a, a);
}
)";

// Rounded rectangles by signed distance, with a border, a soft shadow, an optional texture
// and a radial fill.
constexpr const char* kPainterVertex = GLSL_HEADER R"(
layout(location = 0) in vec2 a_position;  // pixels from the viewport's bottom left
layout(location = 1) in vec4 a_shape;     // offset from the centre, half size; pixels
layout(location = 2) in vec4 a_radii;     // top left, top right, bottom right, bottom left
layout(location = 3) in vec4 a_fill;
layout(location = 4) in vec4 a_border_color;
layout(location = 5) in vec4 a_params;    // border, softness, textured, pie share (< 0: anticlockwise)
layout(location = 6) in vec4 a_uv;      // u, v, the rounded clip's radius or -1
layout(location = 7) in vec4 a_clip;    // the rounded clip's centre and half size
uniform vec2 u_viewport;
// What is the same over a quad is flat: software GL then skips interpolating it.
out vec2 v_local;
flat out vec2 v_half;
flat out vec4 v_radii;
out vec4 v_fill;
flat out vec4 v_border_color;
flat out vec4 v_params;
out vec2 v_uv;
flat out vec4 v_clip;
flat out float v_clip_radius;
void main() {
  v_local = a_shape.xy;
  v_half = a_shape.zw;
  v_radii = a_radii;
  v_fill = a_fill;
  v_border_color = a_border_color;
  v_params = a_params;
  v_uv = a_uv.xy;
  v_clip = a_clip;
  v_clip_radius = a_uv.z;
  gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// RoundedBox is negative inside, 0 on the edge, and takes the radius of the corner p lies towards,
// with y upwards. For half size (10, 5), radius 2 and p = (10, 0), q is (2, -3) and the result 2 -
// 2 = 0. Softness up to 1 gives a one pixel edge; above that the fade spreads over softness
// pixels, centred on the edge. The border is measured inwards, so width 2 is full at d = -1 and
// half at d = -2. A pie share of 0.25 keeps the top right quarter, -0.25 the top left.
constexpr const char* kPainterFragment = GLSL_HEADER R"(
// The painter switches on TEXTURED, RADIAL and ROUND_CLIP for the batches that need them.
uniform sampler2D u_texture;
uniform vec2 u_origin;  // the viewport's corner in the window
in vec2 v_local;
flat in vec2 v_half;
flat in vec4 v_radii;
in vec4 v_fill;
flat in vec4 v_border_color;
flat in vec4 v_params;
in vec2 v_uv;
flat in vec4 v_clip;
flat in float v_clip_radius;
out vec4 o_color;
float RoundedBox(vec2 p, vec2 half_size, vec4 radii) {
  float r = p.x < 0.0 ? (p.y > 0.0 ? radii.x : radii.w) : (p.y > 0.0 ? radii.y : radii.z);
  vec2 q = abs(p) - half_size + r;
  return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
}
void main() {
  vec2 p = v_local;
  float d = RoundedBox(p, v_half, v_radii);
  float softness = max(v_params.y, 1.0);
  float inside = clamp(0.5 - d / softness, 0.0, 1.0);
  if (v_params.y > 1.0) inside = 1.0 - smoothstep(-softness * 0.5, softness * 0.5, d);
  vec4 fill = v_fill;
#ifdef TEXTURED
  // Untextured quads share textured batches: they take white instead.
  fill *= mix(vec4(1.0), texture(u_texture, v_uv), v_params.z);
#endif
  float border = v_params.x;
  if (border > 0.0) fill = mix(fill, v_border_color, clamp(d + border + 0.5, 0.0, 1.0));
#ifdef RADIAL
  // From the top, as a share of the full turn: clockwise, or anticlockwise for a negative share.
  float turn = atan(v_params.w < 0.0 ? -p.x : p.x, p.y) / 6.2831853;
  if (turn < 0.0) turn += 1.0;
  if (turn > abs(v_params.w)) inside = 0.0;
#endif
#ifdef ROUND_CLIP
  vec2 q = gl_FragCoord.xy - u_origin - v_clip.xy;
  inside *= clamp(0.5 - RoundedBox(q, v_clip.zw, vec4(v_clip_radius)), 0.0, 1.0);
#endif
  float a = fill.a * inside;
  o_color = vec4(fill.rgb * a, a);
}
)";

// The painter's square fills: colour or a gradient across the quad, nothing else.
constexpr const char* kPainterPlainVertex = GLSL_HEADER R"(
layout(location = 0) in vec2 a_position;  // pixels from the viewport's bottom left
layout(location = 3) in vec4 a_fill;
uniform vec2 u_viewport;
out vec4 v_fill;
void main() {
  v_fill = a_fill;
  gl_Position = vec4(a_position / u_viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// No distance is computed here, so a quad ends exactly where its triangles do. Colour is
// premultiplied as in the full painter shader, so both can use the same blending.
constexpr const char* kPainterPlainFragment = GLSL_HEADER R"(
in vec4 v_fill;
out vec4 o_color;
void main() { o_color = vec4(v_fill.rgb * v_fill.a, v_fill.a); }
)";

}  // namespace

// The header's extern declarations give these constants external linkage; a namespace-level const
// would otherwise be private to this source. A fragment stage may leave vertex outputs unread,
// which lets four materials share kMeshVertex.
const Source kUnlit{kMeshVertex, kUnlitFragment};
const Source kLit{kMeshVertex, kLitFragment};
const Source kEarth{kMeshVertex, kEarthFragment};
const Source kAtmosphere{kMeshVertex, kAtmosphereFragment};
const Source kStars{kStarsVertex, kStarsFragment};
const Source kLines{kLinesVertex, kLinesFragment};
const Source kPainter{kPainterVertex, kPainterFragment};
// Position and fill keep the locations they have in kPainter, 0 and 3, so the same vertex layout
// can feed either program.
const Source kPainterPlain{kPainterPlainVertex, kPainterPlainFragment};

}  // namespace geo::shaders

/*
 * Finds the nearest triangle a local-space ray hits by walking a tree of bounding boxes. SetMesh
 * checks and stores the mesh, then Build sorts triangle numbers into leaves through Split.
 * CastLocal hands the ray to Tree::Cast, which uses Enter to skip boxes and HitTriangle to test
 * leaves, with one best hit whose distance shrinks as closer triangles are found. The nodes must
 * match the stored arrays, so a change to the mesh needs a new Build.
 */
#include <algorithm>
#include <array>

#include "platform/base/log.h"
#include "platform/render/mesh.h"
#include "platform/scene/collider.h"
#include "platform/scene/object.h"

namespace geo {

// A tree of boxes over the triangles: each node bounds its triangles, leaves hold a few.
struct MeshCollider::Tree {
  struct Node {
    Vec3 low, high;
    std::uint32_t first = 0;  // leaves: first of order; inner nodes: the right child
    std::uint32_t count = 0;  // 0 for inner nodes, whose left child follows them
  };
  static constexpr std::uint32_t kLeafSize = 4;

  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> order;  // triangles, grouped by leaf
  // One for each triangle, by triangle number. Needed while Split runs, and released at the end of
  // Build.
  std::vector<Vec3> centres;
  std::vector<Node> nodes;

  std::array<Vec3, 3> Corners(std::uint32_t triangle) const {
    return {vertices[indices[3 * triangle]], vertices[indices[3 * triangle + 1]],
            vertices[indices[3 * triangle + 2]]};
  }

  void Build() {
    const auto count = static_cast<std::uint32_t>(indices.size() / 3);
    order.resize(count);
    centres.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      // Splitting rearranges order and leaves indices alone, so a hit reports the triangle's
      // number in the mesh as it was given.
      order[i] = i;
      const auto corners = Corners(i);
      centres[i] = (corners[0] + corners[1] + corners[2]) / 3.f;
    }
    nodes.clear();
    // An estimate, not a bound: 10 triangles reserve 6 places but split into 5 + 5 and then 2 + 3
    // twice, which makes 7 nodes.
    nodes.reserve(2 * count / kLeafSize + 1);
    if (count > 0) Split(0, count);
    centres.clear();
    centres.shrink_to_fit();
  }

  // Makes the node for order[begin, end), and its children; returns its index.
  std::uint32_t Split(std::uint32_t begin, std::uint32_t end) {
    const auto index = static_cast<std::uint32_t>(nodes.size());
    // Starts as an inside-out box. The recursive calls below may grow nodes and move its storage,
    // so this node is reached by index and not through a reference.
    nodes.push_back({Vec3(kNoHit), Vec3(-kNoHit)});
    Vec3 low(kNoHit), high(-kNoHit), centre_low(kNoHit), centre_high(-kNoHit);
    for (std::uint32_t i = begin; i < end; ++i) {
      for (const Vec3& corner : Corners(order[i])) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
      }
      centre_low = glm::min(centre_low, centres[order[i]]);
      centre_high = glm::max(centre_high, centres[order[i]]);
    }
    nodes[index].low = low;
    nodes[index].high = high;
    if (end - begin <= kLeafSize) {
      nodes[index].first = begin;
      nodes[index].count = end - begin;
      return index;
    }
    // Halves at the median centre along the longest spread of centres.
    const Vec3 spread = centre_high - centre_low;
    const int axis =
        spread.x > spread.y ? (spread.x > spread.z ? 0 : 2) : (spread.y > spread.z ? 1 : 2);
    // Splitting by count leaves neither half empty, even when all centres coincide, so the
    // recursion ends and the depth stays logarithmic.
    const std::uint32_t middle = begin + (end - begin) / 2;
    // A partial sort is enough: smaller centres go before middle and larger ones after it, and
    // equal ones may fall on either side.
    std::nth_element(
        order.begin() + begin, order.begin() + middle, order.begin() + end,
        [&](std::uint32_t a, std::uint32_t b) { return centres[a][axis] < centres[b][axis]; });
    // The left half must be built first, straight after its parent, because Cast takes the left
    // child to be at the parent's index + 1.
    Split(begin, middle);
    const std::uint32_t right = Split(middle, end);
    nodes[index].first = right;
    return index;
  }

  // The ray's entry into the box, or kNoHit.
  static float Enter(const Node& node, Vec3 origin, Vec3 inverse, float max_t) {
    // Distances to the two planes of each axis; the min and max put them in order whichever way
    // the ray runs.
    const Vec3 t0 = (node.low - origin) * inverse, t1 = (node.high - origin) * inverse;
    const Vec3 near = glm::min(t0, t1), far = glm::max(t0, t1);
    // The 0 lets a ray that starts inside the box enter it at once, and ignores boxes behind the
    // start. Capping the exit at max_t drops boxes that begin beyond the limit.
    const float entry = std::max({near.x, near.y, near.z, 0.f});
    const float exit = std::min({far.x, far.y, far.z, max_t});
    return entry <= exit ? entry : kNoHit;
  }

  // Two-sided: the triangle's distance and barycentric weights of its second and third corners.
  bool HitTriangle(std::uint32_t triangle, Vec3 origin, Vec3 direction, LocalHit& best) const {
    const auto [a, b, c] = Corners(triangle);
    const Vec3 edge1 = b - a, edge2 = c - a;
    // The Möller–Trumbore test: it solves for u, v and t directly, without first finding the point
    // on the triangle's plane.
    const Vec3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    // Near 0 the ray is parallel to the triangle or the triangle has almost no area. The sign is
    // not tested, which is what makes both sides count.
    if (std::abs(determinant) < 1e-12f) return false;
    const float inverse = 1 / determinant;
    const Vec3 s = origin - a;
    const float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return false;
    const Vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0 || u + v > 1) return false;
    const float t = glm::dot(edge2, q) * inverse;
    // At equal distances the triangle found first is kept.
    if (t < 0 || t >= best.t) return false;
    best.t = t;
    // Follows the winding of the corners; Collider::Cast turns it to face the ray.
    best.normal = Normalized(glm::cross(edge1, edge2));
    best.triangle = static_cast<int>(triangle);
    if (!uvs.empty()) {
      const Vec2 uv_a = uvs[indices[3 * triangle]], uv_b = uvs[indices[3 * triangle + 1]],
                 uv_c = uvs[indices[3 * triangle + 2]];
      // The first corner gets what the other two leave: u = 0.25 and v = 0.25 weigh the corners
      // 0.5, 0.25 and 0.25.
      best.uv = uv_a * (1 - u - v) + uv_b * u + uv_c * v;
    } else {
      best.uv.reset();
    }
    return true;
  }

  std::optional<LocalHit> Cast(Vec3 origin, Vec3 direction, float max_t) const {
    if (nodes.empty()) return std::nullopt;
    // Infinite where the ray runs along an axis: the slab test still compares right.
    const Vec3 inverse = 1.f / direction;
    // The distance starts at the limit, so one comparison in HitTriangle enforces both max_t and
    // nearest so far. That is why a separate flag must tell whether anything was hit.
    LocalHit best{.t = max_t};
    bool hit = false;
    // Each inner node takes one entry off and puts back at most two, so the stack grows by at most
    // one a level. Halving takes a 32-bit count down to a leaf within 30 levels, so 64 entries
    // suffice.
    std::array<std::uint32_t, 64> stack;
    int top = 0;
    if (Enter(nodes[0], origin, inverse, max_t) == kNoHit) return std::nullopt;
    stack[top++] = 0;
    while (top > 0) {
      const Node& node = nodes[stack[--top]];
      if (node.count > 0) {
        for (std::uint32_t i = node.first; i < node.first + node.count; ++i) {
          hit |= HitTriangle(order[i], origin, direction, best);
        }
        continue;
      }
      const std::uint32_t left = static_cast<std::uint32_t>(&node - nodes.data()) + 1;
      const std::uint32_t right = node.first;
      // Tested against best.t and not max_t, so that subtrees starting beyond the nearest hit so
      // far are left out.
      float near_left = Enter(nodes[left], origin, inverse, best.t);
      float near_right = Enter(nodes[right], origin, inverse, best.t);
      // The nearer child goes on top, so that it is searched first and prunes the other.
      std::uint32_t first = left, second = right;
      if (near_right < near_left) {
        std::swap(first, second);
        std::swap(near_left, near_right);
      }
      // After the swap near_right belongs to second, the farther child. Both distances are kNoHit
      // when the ray misses both boxes, and nothing is pushed.
      if (near_right != kNoHit) stack[top++] = second;
      if (near_left != kNoHit) stack[top++] = first;
    }
    if (!hit) return std::nullopt;
    return best;
  }
};

// The tree exists from the start, so casting or counting before SetMesh finds an empty mesh, not a
// null pointer.
MeshCollider::MeshCollider() : tree_(std::make_unique<Tree>()) {}
// Defined here because unique_ptr needs the complete Tree to delete it.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices,
                           std::vector<Vec2> uvs) {
  // Corners and HitTriangle index without checks of their own, so an index out of range must be
  // stopped here.
  const bool indices_fit = indices.size() % 3 == 0 &&
                           std::all_of(indices.begin(), indices.end(), [&](std::uint32_t index) {
                             return index < vertices.size();
                           });
  if (!indices_fit || (!uvs.empty() && uvs.size() != vertices.size())) {
    Log::Error("the mesh collider on \"{}\" was given a broken mesh", object().name);
    // A broken mesh replaces the former one with an empty one: the collider then has 0 triangles
    // and rays pass through.
    vertices.clear();
    indices.clear();
    uvs.clear();
  }
  tree_->vertices = std::move(vertices);
  tree_->indices = std::move(indices);
  tree_->uvs = std::move(uvs);
  // Must come after the moves, since it reads the stored vertices and indices.
  tree_->Build();
}

void MeshCollider::SetMesh(const MeshData& mesh) {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  positions.reserve(mesh.vertices.size());
  uvs.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    positions.push_back(vertex.position);
    uvs.push_back(vertex.uv);
  }
  // The indices are copied into the by-value parameter, so the drawn mesh stays unchanged.
  SetMesh(std::move(positions), mesh.indices, std::move(uvs));
}

int MeshCollider::triangleCount() const { return static_cast<int>(tree_->indices.size() / 3); }

std::optional<Collider::LocalHit> MeshCollider::CastLocal(Vec3 origin, Vec3 direction,
                                                          float max_t) const {
  return tree_->Cast(origin, direction, max_t);
}

}  // namespace geo

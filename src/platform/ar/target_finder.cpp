/*
 * Finds known printed pictures and paper cubes in camera frames and computes their poses. Adding a
 * target turns its pictures into faces, each with an index of ORB features for detection and
 * corner points for optical flow. Track greys a frame and runs Step, which first follows the
 * targets already seen and then, if needed, runs Detect for the rest. Both yield homographies from
 * pictures to the frame, from which PoseFromFaces solves the pose. These steps share the frame and
 * target state without locks, so calls must not overlap.
 */
#include "platform/ar/target_finder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/flann.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>
#include <optional>

#include "platform/base/log.h"

namespace geo {
namespace {

// Matches are kept below this Hamming distance (of 256 bits), and when clearly better than the
// second best.
constexpr int kMaxDistance = 64;
constexpr float kRatio = 0.8f;
constexpr int kMinDetectInliers = 18;
constexpr int kMinTrackPoints = 10;
constexpr int kTrackPointsPerFace = 160;

// Each cube face: outward normal, and the directions in which its picture runs right and up.
struct FaceFrame {
  Vec3 normal, right, up;
};
// Indexed by cube side. In each row right equals up cross minus normal, so that the picture is not
// mirrored when seen from outside: side 0 has (0, 1, 0) x (-1, 0, 0) = (0, 0, 1). A changed row
// must keep this.
constexpr std::array<FaceFrame, 6> kCubeFaces{{
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
}};

// The tracker works in OpenCV's camera space (y down); the scene's has y up.
cv::Point3f ToCv(Vec3 v) { return {v.x, -v.y, v.z}; }

// One picture prepared for search. Row i of descriptors belongs to keys[i], and edges and corners
// share one order: top left, top right, bottom right, bottom left.
struct Face {
  int side = 0;  // the cube face, or 5 (−z) for a picture
  cv::Mat gray;  // the picture at working size
  std::vector<cv::KeyPoint> keys;
  cv::Mat descriptors;
  cv::Ptr<cv::DescriptorMatcher> index;  // LSH over the descriptors
  std::vector<cv::Point2f> trackPoints;  // in the picture's pixels
  std::array<cv::Point2f, 4> edges;      // its corners in its pixels
  std::array<cv::Point3f, 4> corners;    // the same corners on the target, OpenCV space
  Vec3 normal{0, 0, -1};                 // outward, scene space of the target
};

// An Idle target is looked for by Detect alone. A Candidate has been detected but is not reported
// yet, and one miss drops it. A Found target is reported and survives misses until loseFrames of
// them come in a row.
enum class State { Idle, Candidate, Found };

struct Target {
  LoadedTarget loaded;
  std::vector<Face> faces;
  bool active = true;

  State state = State::Idle;
  int hits = 0, misses = 0;
  // Must have exactly one entry per face, as both are walked with one index; each maps the
  // picture's pixels to the frame's.
  std::vector<std::optional<cv::Mat>> homographies;  // per face, where it was last seen
  cv::Mat rvec, tvec;                                // the pose, OpenCV space
  // An index into faces, not a cube side: a cube with pictures on sides 2 and 4 only has faces 0
  // and 1.
  int bestFace = 0;
  bool trackedNow = false;  // seen in this frame
};

std::array<cv::Point2f, 4> Project(const cv::Mat& h, const std::array<cv::Point2f, 4>& points) {
  std::vector<cv::Point2f> in(points.begin(), points.end()), out;
  cv::perspectiveTransform(in, out, h);
  return {out[0], out[1], out[2], out[3]};
}

// A quadrilateral that a printed picture can make in a frame: convex, of a fair size, not
// squashed, and not far outside.
bool Plausible(const std::array<cv::Point2f, 4>& quad, cv::Size frame) {
  float sign = 0;
  for (int i = 0; i < 4; ++i) {
    cv::Point2f a = quad[i], b = quad[(i + 1) % 4], c = quad[(i + 2) % 4];
    // The edges of a convex outline all turn the same way, so these products share a sign. Near
    // zero, two edges lie in line or a corner has collapsed.
    float cross = (b - a).cross(c - b);
    if (std::abs(cross) < 1e-3f) return false;
    if (sign == 0) sign = cross;
    if ((cross > 0) != (sign > 0)) return false;
  }
  std::vector<cv::Point2f> poly(quad.begin(), quad.end());
  double area = cv::contourArea(poly);
  if (area < 24 * 24) return false;
  float shortest = 1e9f, longest = 0;
  for (int i = 0; i < 4; ++i) {
    float side = static_cast<float>(cv::norm(quad[i] - quad[(i + 1) % 4]));
    shortest = std::min(shortest, side);
    longest = std::max(longest, side);
  }
  if (longest > 6 * shortest) return false;
  // Corners may lie up to one frame size outside, so that a partly visible picture still counts:
  // in a frame 640 wide, x may run from -640 to 1280.
  for (cv::Point2f p : quad)
    if (p.x < -frame.width || p.y < -frame.height || p.x > 2 * frame.width ||
        p.y > 2 * frame.height)
      return false;
  return true;
}

cv::Mat CameraMatrix(const PinholeCamera& camera) {
  return (cv::Mat_<double>(3, 3) << camera.focal, 0, camera.cx, 0, camera.focal, camera.cy, 0, 0,
          1);
}

}  // namespace

// The state behind TargetFinder. gray, camera and k belong to the frame in hand: Track sets them
// before Step, and the methods below read them from here.
struct TargetFinder::Impl {
  Options options;
  std::vector<Target> targets;
  cv::Ptr<cv::ORB> frameOrb, targetOrb;
  std::uint64_t frames = 0;
  size_t next_face = 0;  // where the turn of faces to look for goes on
  cv::Mat gray;
  PinholeCamera camera;
  cv::Mat k;

  explicit Impl(Options o) : options(o) {
    frameOrb =
        cv::ORB::create(options.frameFeatures, 1.2f, 8, 31, 0, 2, cv::ORB::HARRIS_SCORE, 31, 12);
    // The budget is per view and AddViews makes five, so targetFeatures of 900 gives about 300 a
    // view and up to about 1500 for the face.
    targetOrb = cv::ORB::create(options.targetFeatures / 3, 1.2f, 8, 31, 0, 2,
                                cv::ORB::HARRIS_SCORE, 31, 12);
  }

  Result<Face> MakeFace(const Picture& picture, float width, float height, Vec3 centre,
                        const FaceFrame& frame) {
    if (picture.width < 32 || picture.height < 32) return Failure{"the picture is too small"};
    // Wraps the picture's bytes without a copy, which needs tightly packed RGBA rows. The grey
    // image has its own memory, so the face does not depend on the picture afterwards.
    cv::Mat rgba(picture.height, picture.width, CV_8UC4,
                 const_cast<std::uint8_t*>(picture.rgba.data()));
    Face face;
    double scale =
        static_cast<double>(options.targetSide) / std::max(picture.width, picture.height);
    cv::Mat full;
    cv::cvtColor(rgba, full, cv::COLOR_RGBA2GRAY);
    // Pictures are shrunk but not enlarged: with targetSide 480, 960 by 640 becomes 480 by 320,
    // while 300 by 200 stays as it is.
    if (scale < 1) {
      cv::resize(full, face.gray, {}, scale, scale, cv::INTER_AREA);
    } else {
      face.gray = full;
    }
    AddViews(face);
    if (face.keys.size() < 60) return Failure{"the picture has too little detail to be tracked"};
    // ORB descriptors are bit strings compared by Hamming distance, which LSH handles and FLANN's
    // trees for float vectors do not.
    face.index = cv::makePtr<cv::FlannBasedMatcher>(
        cv::makePtr<cv::flann::LshIndexParams>(6, 12, 1), cv::makePtr<cv::flann::SearchParams>(32));
    face.index->add(std::vector<cv::Mat>{face.descriptors});
    face.index->train();

    int side = std::max(face.gray.cols, face.gray.rows);
    cv::goodFeaturesToTrack(face.gray, face.trackPoints, kTrackPointsPerFace, 0.01, side / 40.0,
                            cv::noArray(), 7);
    float gw = static_cast<float>(face.gray.cols), gh = static_cast<float>(face.gray.rows);
    // Much of the flow window of a point near the border would lie on whatever surrounds the
    // print. At a width of 480, x from 6 to 473 stays.
    std::erase_if(face.trackPoints, [&](cv::Point2f p) {
      return p.x < 6 || p.y < 6 || p.x > gw - 7 || p.y > gh - 7;
    });
    if (face.trackPoints.size() < 20) return Failure{"the picture has too few corners to follow"};
    // Pixel centres lie at whole numbers, so the outer border is half a pixel further out: a width
    // of 480 runs from -0.5 to 479.5.
    face.edges = {
        cv::Point2f{-0.5f, -0.5f}, {gw - 0.5f, -0.5f}, {gw - 0.5f, gh - 0.5f}, {-0.5f, gh - 0.5f}};
    Vec3 r = frame.right * (width / 2), u = frame.up * (height / 2);
    // Must keep the order of edges, since PoseFromFaces pairs the two lists by index.
    face.corners = {ToCv(centre - r + u), ToCv(centre + r + u), ToCv(centre + r - u),
                    ToCv(centre - r - u)};
    face.normal = frame.normal;
    return face;
  }

  // ORB alone matches poorly beyond about 30° of tilt, so the index also holds the features of
  // the picture as seen tilted by 45° towards each side, mapped back onto the picture.
  void AddViews(Face& face) {
    std::vector<cv::Mat> descriptors;
    for (int view = 0; view < 5; ++view) {
      // View 0 is the picture straight on; views 1 to 4 tilt it towards 90, 180, 270 and 360
      // degrees, which covers its four sides.
      cv::Mat h =
          view == 0 ? cv::Mat::eye(3, 3, CV_64F) : TiltView(face.gray.size(), 45, 90 * view);
      cv::Mat seen, mask;
      std::vector<cv::Point2f> corners;
      cv::Rect box = WarpedBox(h, face.gray.size());
      // TiltView centres its result on the origin, so much of the view has negative coordinates
      // and would be cut off without this shift.
      cv::Mat shift = (cv::Mat_<double>(3, 3) << 1, 0, -box.x, 0, 1, -box.y, 0, 0, 1);
      h = shift * h;
      cv::warpPerspective(face.gray, seen, h, box.size(), cv::INTER_AREA);
      cv::warpPerspective(cv::Mat(face.gray.size(), CV_8U, cv::Scalar(255)), mask, h, box.size(),
                          cv::INTER_NEAREST);
      // Keeps keypoints off the slanted outline, where the step from picture to black fill would
      // give features that the print does not have.
      cv::erode(mask, mask, cv::Mat(), {-1, -1}, 4);
      std::vector<cv::KeyPoint> keys;
      cv::Mat d;
      targetOrb->detectAndCompute(seen, mask, keys, d);
      if (keys.empty()) continue;
      std::vector<cv::Point2f> at, back;
      for (const auto& key : keys) at.push_back(key.pt);
      // Brings the keys back to the straight picture's pixels, so that matches from different
      // views can support one homography. Only the position is converted; size and angle stay
      // those of the view.
      cv::perspectiveTransform(at, back, h.inv());
      for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].pt = back[i];
        face.keys.push_back(keys[i]);
      }
      // A view without keys adds to neither list, so the rows stay in step with face.keys, which
      // DetectFace looks up by row number.
      descriptors.push_back(d);
    }
    if (!descriptors.empty()) cv::vconcat(descriptors, face.descriptors);
  }

  // The picture's pixels to those of a view of it tilted by `tilt` degrees, its near edge
  // towards `towards` degrees (0: the top comes near).
  static cv::Mat TiltView(cv::Size size, double tilt, double towards) {
    // The eye is 2.5 widths away with a matching focal length, so an untilted picture would keep
    // its size. With a 400 by 400 picture, a tilt of 45 and towards 0, the top edge comes from
    // 1000 to about 859 away and widens to about 466, while the bottom shrinks to about 350.
    double w = size.width, h = size.height, distance = 2.5, focal = w * distance;
    double a = tilt * CV_PI / 180, b = towards * CV_PI / 180;
    // Turn about an axis in the picture's plane, perpendicular to `towards`.
    cv::Vec3d axis(std::cos(b), std::sin(b), 0);
    cv::Mat rotation;
    cv::Rodrigues(cv::Mat(axis * a), rotation);
    std::vector<cv::Point2f> from, to;
    for (cv::Point2f p : {cv::Point2f(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
      cv::Mat x = rotation * cv::Mat(cv::Vec3d((p.x - 0.5) * w, (p.y - 0.5) * h, 0));
      double z = x.at<double>(2) + distance * w;
      from.push_back({p.x * static_cast<float>(w), p.y * static_cast<float>(h)});
      to.push_back({static_cast<float>(focal * x.at<double>(0) / z),
                    static_cast<float>(focal * x.at<double>(1) / z)});
    }
    return cv::getPerspectiveTransform(from, to);
  }

  static cv::Rect WarpedBox(const cv::Mat& h, cv::Size size) {
    std::vector<cv::Point2f> corners{
        {0, 0},
        {static_cast<float>(size.width), 0},
        {static_cast<float>(size.width), static_cast<float>(size.height)},
        {0, static_cast<float>(size.height)}},
        out;
    cv::perspectiveTransform(corners, out, h);
    return cv::boundingRect(out);
  }

  // Follows one face from where it was, by optical flow from the picture warped there. The
  // homography is the picture's pixels to the frame's; none when the face cannot be followed.
  std::optional<cv::Mat> FollowFace(const Face& face, const cv::Mat& from, int* inliers) {
    std::array<cv::Point2f, 4> quad = Project(from, face.edges);
    if (!Plausible(quad, gray.size())) return std::nullopt;
    std::vector<cv::Point2f> poly(quad.begin(), quad.end());
    cv::Rect roi = cv::boundingRect(poly);
    // The margin leaves room for motion since the last frame. The clipping below is required, as
    // gray(roi) fails for a region that reaches outside the image.
    roi.x -= 8, roi.y -= 8, roi.width += 16, roi.height += 16;
    roi &= cv::Rect(0, 0, gray.cols, gray.rows);
    if (roi.width < 24 || roi.height < 24) return std::nullopt;

    cv::Mat shift = (cv::Mat_<double>(3, 3) << 1, 0, -roi.x, 0, 1, -roi.y, 0, 0, 1);
    // Maps the picture's pixels to those of the region, so the warped picture lies over the
    // cut-out frame and the flow has only the remaining motion to find.
    cv::Mat local = shift * from;
    cv::Mat warped;
    cv::warpPerspective(face.gray, warped, local, roi.size(), cv::INTER_LINEAR,
                        cv::BORDER_REPLICATE);
    cv::Mat seen = gray(roi);
    MatchBrightness(warped, seen, quad, roi);

    std::vector<cv::Point2f> start;
    cv::perspectiveTransform(face.trackPoints, start, local);
    std::vector<int> kept;
    std::vector<cv::Point2f> points;
    for (size_t i = 0; i < start.size(); ++i) {
      cv::Point2f p = start[i];
      // kept remembers which track point each remaining one was, because points no longer shares
      // indices with face.trackPoints once some are left out.
      if (p.x >= 3 && p.y >= 3 && p.x < roi.width - 4 && p.y < roi.height - 4) {
        kept.push_back(static_cast<int>(i));
        points.push_back(p);
      }
    }
    if (static_cast<int>(points.size()) < kMinTrackPoints) return std::nullopt;
    std::vector<cv::Point2f> moved;
    std::vector<unsigned char> status;
    std::vector<float> error;
    cv::calcOpticalFlowPyrLK(warped, seen, points, moved, status, error, {21, 21}, 3,
                             {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.02});
    std::vector<cv::Point2f> src, dst;
    for (size_t i = 0; i < points.size(); ++i) {
      if (!status[i]) continue;
      // The fit starts from the picture's own points, not the warped ones, so the result maps the
      // picture straight to the frame and errors do not add up from frame to frame.
      src.push_back(face.trackPoints[kept[i]]);
      dst.push_back(moved[i] + cv::Point2f(static_cast<float>(roi.x), static_cast<float>(roi.y)));
    }
    if (static_cast<int>(src.size()) < kMinTrackPoints) return std::nullopt;
    std::vector<unsigned char> mask;
    cv::Mat h = cv::findHomography(src, dst, cv::RANSAC, 2.0, mask, 500, 0.995);
    if (h.empty()) return std::nullopt;
    int count = cv::countNonZero(mask);
    // Half is measured against the points sent to the flow, not just those it followed: of 100
    // sent and 60 followed, 45 inliers are too few.
    if (count < kMinTrackPoints || count < static_cast<int>(0.5 * points.size()))
      return std::nullopt;
    // Least squares over the inliers: steadier than the RANSAC pick.
    std::vector<cv::Point2f> src_in, dst_in;
    for (size_t i = 0; i < mask.size(); ++i)
      if (mask[i]) src_in.push_back(src[i]), dst_in.push_back(dst[i]);
    cv::Mat refined = cv::findHomography(src_in, dst_in, 0);
    if (!refined.empty()) h = refined;
    if (!Plausible(Project(h, face.edges), gray.size())) return std::nullopt;
    if (inliers) *inliers = count;
    return h;
  }

  // Scales the warped picture's levels to those of the frame inside the picture's outline, so
  // that a printed copy under other light still matches.
  static void MatchBrightness(cv::Mat& warped, const cv::Mat& seen,
                              const std::array<cv::Point2f, 4>& quad, cv::Rect roi) {
    cv::Mat mask = cv::Mat::zeros(warped.size(), CV_8U);
    std::vector<cv::Point> poly;
    for (auto p : quad) poly.emplace_back(cvRound(p.x) - roi.x, cvRound(p.y) - roi.y);
    cv::fillConvexPoly(mask, poly, 255);
    cv::Scalar wm, ws, sm, ss;
    cv::meanStdDev(warped, wm, ws, mask);
    cv::meanStdDev(seen, sm, ss, mask);
    // A flat patch has no contrast to scale, and the gain would divide by nearly zero.
    if (ws[0] < 1) return;
    // Matches mean and spread: a warped mean of 120 and deviation of 50, against 100 and 25 in the
    // frame, give gain 0.5 and offset 40, so level 170 becomes 125.
    double gain = ss[0] / ws[0];
    warped.convertTo(warped, -1, gain, sm[0] - gain * wm[0]);
  }

  // Solves the pose from the outlines of all faces that have a homography; guess lets the previous
  // pose serve as the start. The solvers work on clones, so a failure leaves the target's pose as
  // it was.
  bool PoseFromFaces(Target& target, bool guess) {
    std::vector<cv::Point3f> object;
    std::vector<cv::Point2f> image;
    for (size_t f = 0; f < target.faces.size(); ++f) {
      if (!target.homographies[f]) continue;
      auto quad = Project(*target.homographies[f], target.faces[f].edges);
      for (int i = 0; i < 4; ++i) {
        object.push_back(target.faces[f].corners[i]);
        image.push_back(quad[i]);
      }
    }
    if (object.empty()) return false;
    cv::Mat rvec = target.rvec.clone(), tvec = target.tvec.clone();
    bool ok = false;
    // One face gives four points in a plane, which IPPE solves without a starting pose. The
    // corners of several cube faces do not share a plane, so they go to the iterative solver,
    // started from a pose.
    if (object.size() == 4) {
      ok = cv::solvePnP(object, image, k, cv::noArray(), rvec, tvec, false, cv::SOLVEPNP_IPPE);
    } else {
      if (!guess || rvec.empty()) {
        // Start from the face seen best, then take every face into account.
        std::vector<cv::Point3f> o(object.begin(), object.begin() + 4);
        std::vector<cv::Point2f> i(image.begin(), image.begin() + 4);
        ok = cv::solvePnP(o, i, k, cv::noArray(), rvec, tvec, false, cv::SOLVEPNP_IPPE);
        if (!ok) return false;
      }
      ok = cv::solvePnP(object, image, k, cv::noArray(), rvec, tvec, true, cv::SOLVEPNP_ITERATIVE);
    }
    // A depth of zero or less would put the target behind the camera.
    if (!ok || tvec.at<double>(2) <= 0) return false;
    target.rvec = rvec;
    target.tvec = tvec;
    return true;
  }

  // The faces of a cube that face the camera, at their predicted places.
  void PredictFaces(Target& target) {
    if (target.rvec.empty()) return;
    cv::Mat rotation;
    cv::Rodrigues(target.rvec, rotation);
    for (size_t f = 0; f < target.faces.size(); ++f) {
      const Face& face = target.faces[f];
      std::vector<cv::Point3f> corners(face.corners.begin(), face.corners.end());
      cv::Point3f centre = (corners[0] + corners[2]) * 0.5f;
      // Flips y as ToCv does; the corners are in OpenCV space already, but the normal is not.
      cv::Mat n = rotation * cv::Mat(cv::Vec3d(face.normal.x, -face.normal.y, face.normal.z));
      cv::Mat c = rotation * cv::Mat(cv::Vec3d(centre.x, centre.y, centre.z)) + target.tvec;
      // The cosine between the outward normal and the direction back to the camera: 1 when seen
      // head on, 0 edge on. The limit of 0.3 leaves out faces turned away by more than about 72
      // degrees.
      double facing = -n.dot(c) / cv::norm(c);
      if (facing < 0.3) {
        target.homographies[f].reset();
        continue;
      }
      std::vector<cv::Point2f> projected;
      cv::projectPoints(corners, target.rvec, target.tvec, k, cv::noArray(), projected);
      std::vector<cv::Point2f> edges(face.edges.begin(), face.edges.end());
      // Replaces what the last frame left, so a face that turns into view is picked up without a
      // detection.
      target.homographies[f] = cv::getPerspectiveTransform(edges, projected);
    }
  }

  // Follows a target from the last frame; false when it was not seen.
  bool Follow(Target& target) {
    if (target.loaded.cube) PredictFaces(target);
    int best = -1, best_inliers = 0;
    for (size_t f = 0; f < target.faces.size(); ++f) {
      if (!target.homographies[f]) continue;
      int inliers = 0;
      // A face that cannot be followed loses its homography here, so PoseFromFaces uses only the
      // faces seen in this frame.
      target.homographies[f] = FollowFace(target.faces[f], *target.homographies[f], &inliers);
      if (target.homographies[f] && inliers > best_inliers) {
        best = static_cast<int>(f);
        best_inliers = inliers;
      }
    }
    if (best < 0) return false;
    target.bestFace = best;
    return PoseFromFaces(target, true);
  }

  struct Detection {
    int target = -1, face = -1, inliers = 0;
    cv::Mat homography;
    std::array<cv::Point2f, 4> quad;
  };

  // Matches the frame's features against one face and fits a homography to them; none when too few
  // agree or the outline is not plausible. f is an index into the target's faces, not a cube side.
  std::optional<Detection> DetectFace(int t, int f, const std::vector<cv::KeyPoint>& keys,
                                      const cv::Mat& descriptors) {
    const Face& face = targets[t].faces[f];
    std::vector<std::vector<cv::DMatch>> knn;
    face.index->knnMatch(descriptors, knn, 2);
    // Matches best first: PROSAC tries the likeliest ones first, which finds the picture among
    // many wrong matches within a few hundred tries.
    std::vector<std::pair<float, int>> order;
    for (size_t q = 0; q < knn.size(); ++q) {
      const auto& pair = knn[q];
      // LSH looks only into some hash buckets, so a feature can come back with one neighbour or
      // none.
      if (pair.empty() || pair[0].distance > kMaxDistance) continue;
      float ratio = 0;
      // The index holds several views of each point: a runner-up at the same place of the
      // picture is no rival.
      if (pair.size() > 1 &&
          cv::norm(face.keys[pair[0].trainIdx].pt - face.keys[pair[1].trainIdx].pt) > 3)
        ratio = pair[0].distance / std::max(1.f, pair[1].distance);
      if (ratio > kRatio) continue;
      // Lower is better, and the ratio outweighs the distance: ratio 0 at distance 60 gives 0.06
      // and goes before ratio 0.5 at distance 30, which gives 0.53.
      order.push_back({ratio + pair[0].distance / 1000.f, static_cast<int>(q)});
    }
    std::sort(order.begin(), order.end());
    std::vector<cv::Point2f> src, dst;
    for (auto [quality, q] : order) {
      src.push_back(face.keys[knn[q][0].trainIdx].pt);
      dst.push_back(keys[knn[q][0].queryIdx].pt);
    }
    if (static_cast<int>(src.size()) < kMinDetectInliers) return std::nullopt;
    std::vector<unsigned char> mask;
    // PROSAC relies on the order of the points, so src and dst must stay sorted by quality.
    cv::Mat h = cv::findHomography(src, dst, cv::USAC_PROSAC, 5.0, mask, 1000, 0.995);
    if (h.empty()) return std::nullopt;
    int inliers = cv::countNonZero(mask);
    if (inliers < kMinDetectInliers) return std::nullopt;
    auto quad = Project(h, face.edges);
    if (!Plausible(quad, gray.size())) return std::nullopt;
    return Detection{t, f, inliers, h, quad};
  }

  // A few faces a frame, so that a frame's cost does not grow with the number of targets:
  // those of targets missing a moment ago first, then the others in turn.
  std::vector<std::pair<int, int>> FacesToTry(const std::vector<int>& wanted) {
    std::vector<std::pair<int, int>> all, chosen;
    for (int t : wanted) {
      for (int f = 0; f < static_cast<int>(targets[t].faces.size()); ++f) {
        if (targets[t].state == State::Found && chosen.size() < size_t(options.detectFaces)) {
          chosen.push_back({t, f});
        } else {
          all.push_back({t, f});
        }
      }
    }
    // Fills the places left over by going round the waiting faces: with detectFaces 4 and ten
    // waiting, successive searches try 0 to 3, 4 to 7, then 8, 9, 0, 1. The loop condition also
    // keeps an empty list from reaching the modulo.
    for (size_t i = 0; i < all.size() && chosen.size() < size_t(options.detectFaces); ++i)
      chosen.push_back(all[(next_face + i) % all.size()]);
    next_face += static_cast<size_t>(options.detectFaces);
    return chosen;
  }

  void Detect() {
    std::vector<int> wanted;
    for (size_t t = 0; t < targets.size(); ++t) {
      const Target& target = targets[t];
      if (target.active && !target.trackedNow && target.state != State::Candidate)
        wanted.push_back(static_cast<int>(t));
    }
    if (wanted.empty()) return;
    // Leave out what is tracked already, so that nothing is found twice.
    cv::Mat mask(gray.size(), CV_8U, cv::Scalar(255));
    for (const Target& target : targets) {
      if (!target.trackedNow) continue;
      for (size_t f = 0; f < target.faces.size(); ++f) {
        if (!target.homographies[f]) continue;
        auto quad = Project(*target.homographies[f], target.faces[f].edges);
        std::vector<cv::Point> poly;
        for (auto p : quad) poly.emplace_back(cvRound(p.x), cvRound(p.y));
        cv::fillConvexPoly(mask, poly, 0);
      }
    }
    std::vector<cv::KeyPoint> keys;
    cv::Mat descriptors;
    // Features are extracted once and shared by all faces tried, so a further face adds only its
    // matching and fitting.
    frameOrb->detectAndCompute(gray, mask, keys, descriptors);
    if (keys.size() < 20) return;

    std::vector<Detection> found;
    for (auto [t, f] : FacesToTry(wanted)) {
      auto detection = DetectFace(t, f, keys, descriptors);
      if (!detection) continue;
      auto same = std::find_if(found.begin(), found.end(),
                               [&](const Detection& d) { return d.target == t; });
      // One detection per target is enough: a cube's best face gives the pose, from which
      // PredictFaces brings in the others at the next frame.
      if (same == found.end()) {
        found.push_back(*detection);
      } else if (detection->inliers > same->inliers) {
        *same = *detection;
      }
    }
    // Where two targets claim one place, the better match has it.
    std::sort(found.begin(), found.end(),
              [](const Detection& a, const Detection& b) { return a.inliers > b.inliers; });
    std::vector<Detection> kept;
    for (const Detection& d : found) {
      bool taken = std::any_of(kept.begin(), kept.end(), [&](const Detection& other) {
        std::vector<cv::Point2f> poly(other.quad.begin(), other.quad.end());
        // The midpoint of a diagonal stands for the whole outline: when it falls inside a stronger
        // match, or on its border, the weaker one is left out.
        cv::Point2f centre = (d.quad[0] + d.quad[2]) * 0.5f;
        return cv::pointPolygonTest(poly, centre, false) >= 0;
      });
      if (!taken) kept.push_back(d);
    }
    for (const Detection& d : kept) Adopt(targets[d.target], d);
  }

  void Adopt(Target& target, const Detection& detection) {
    // Homographies left from an earlier frame would pull the new pose off.
    for (auto& h : target.homographies) h.reset();
    // One flow step against this same frame brings the rough match to sub-pixel.
    int inliers = 0;
    auto refined = FollowFace(target.faces[detection.face], detection.homography, &inliers);
    target.homographies[detection.face] = refined ? *refined : detection.homography;
    target.bestFace = detection.face;
    // The old pose must not survive a failed solve: rvec then stays empty, which Track checks
    // before it reports a target.
    target.rvec.release();
    target.tvec.release();
    if (!PoseFromFaces(target, false)) return;
    target.trackedNow = true;
    if (target.state == State::Idle) {
      target.state = State::Candidate;
      // The detection is the first hit: with confirmFrames 3, the target becomes Found at the
      // second followed frame after it.
      target.hits = 1;
      if (target.hits >= options.confirmFrames) target.state = State::Found;
    } else {
      target.misses = 0;
    }
  }

  // Following comes before detection, since Detect masks out what was followed and searches only
  // for what was not.
  void Step() {
    bool anything = false;
    for (Target& target : targets) {
      target.trackedNow = false;
      if (!target.active || target.state == State::Idle) continue;
      // After a miss the last place is out of date, so the target is not followed again until
      // Detect has found it and cleared misses.
      if (target.misses == 0 && Follow(target)) {
        target.trackedNow = true;
        target.misses = 0;
        if (target.state == State::Candidate && ++target.hits >= options.confirmFrames)
          target.state = State::Found;
      } else if (target.state == State::Candidate) {
        Drop(target);
      } else if (++target.misses >= options.loseFrames) {
        // With loseFrames 3, the third missed frame in a row ends up here.
        Drop(target);
      }
      anything = anything || target.state != State::Idle;
    }
    bool searching = std::any_of(targets.begin(), targets.end(), [](const Target& t) {
      return t.active && !t.trackedNow && t.state != State::Candidate;
    });
    if (searching && (!anything || frames % options.detectEvery == 0 || AnyMissing())) Detect();
  }

  bool AnyMissing() const {
    return std::any_of(targets.begin(), targets.end(),
                       [](const Target& t) { return t.state == State::Found && t.misses > 0; });
  }

  // Leaves rvec and tvec alone: an Idle target is not reported, and Adopt clears them before the
  // next solve.
  static void Drop(Target& target) {
    target.state = State::Idle;
    target.hits = target.misses = 0;
    for (auto& h : target.homographies) h.reset();
  }

  Sighting SightingOf(const Target& target, int index) const {
    Sighting sighting;
    sighting.target = index;
    sighting.face = target.faces[target.bestFace].side;
    cv::Mat rotation;
    cv::Rodrigues(target.rvec, rotation);
    // From OpenCV's space to the scene's: flip y on both sides of the rotation.
    glm::mat3 m;
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) {
        // Only entries with exactly one index on y change sign: (0, 1) is negated, (1, 1) is not.
        // A turn of 30 degrees about x thus becomes one of -30.
        float sign = ((r == 1) != (c == 1)) ? -1.f : 1.f;
        m[c][r] = sign * static_cast<float>(rotation.at<double>(r, c));
      }
    sighting.pose.rotation = glm::normalize(glm::quat_cast(m));
    sighting.pose.position = {static_cast<float>(target.tvec.at<double>(0)),
                              -static_cast<float>(target.tvec.at<double>(1)),
                              static_cast<float>(target.tvec.at<double>(2))};
    const Face& face = target.faces[target.bestFace];
    // A face missed in this frame has no homography, so its corners are projected from the last
    // pose instead.
    if (target.homographies[target.bestFace]) {
      auto quad = Project(*target.homographies[target.bestFace], face.edges);
      for (int i = 0; i < 4; ++i) sighting.corners[i] = {quad[i].x, quad[i].y};
    } else {
      for (int i = 0; i < 4; ++i) {
        const cv::Point3f& p = face.corners[i];
        cv::Mat x = rotation * cv::Mat(cv::Vec3d(p.x, p.y, p.z)) + target.tvec;
        Vec3 scene{static_cast<float>(x.at<double>(0)), -static_cast<float>(x.at<double>(1)),
                   static_cast<float>(x.at<double>(2))};
        sighting.corners[i] = camera.Project(scene);
      }
    }
    return sighting;
  }
};

TargetFinder::TargetFinder() : TargetFinder(Options{}) {}
TargetFinder::TargetFinder(Options options) : impl_(std::make_unique<Impl>(options)) {}
TargetFinder::~TargetFinder() = default;

// The returned index is also the target number in sightings and for SetActive. Targets are only
// appended, so it stays valid.
Result<int> TargetFinder::AddPicture(const TargetPicture& picture) {
  if (!picture.picture || picture.picture->empty()) return Failure{"no picture"};
  if (picture.width <= 0) return Failure{"the width must be positive"};
  Target target;
  target.loaded.name = picture.name;
  target.loaded.width = picture.width;
  // Keeps the picture's proportions: a width of 0.2 and 800 by 600 pixels give a height of 0.15.
  target.loaded.height = picture.width * static_cast<float>(picture.picture->height) /
                         static_cast<float>(picture.picture->width);
  auto face = impl_->MakeFace(*picture.picture, target.loaded.width, target.loaded.height,
                              {0, 0, 0}, kCubeFaces[5]);
  if (!face) return Failure{picture.name + ": " + face.error()};
  face->side = 5;
  target.faces.push_back(std::move(*face));
  target.homographies.resize(1);
  impl_->targets.push_back(std::move(target));
  return static_cast<int>(impl_->targets.size()) - 1;
}

Result<int> TargetFinder::AddCube(const CubeTarget& cube) {
  if (cube.size <= 0) return Failure{"the size must be positive"};
  Target target;
  target.loaded = {cube.name, cube.size, cube.size, true};
  for (int side = 0; side < 6; ++side) {
    // Sides without a picture are skipped, but a picture that MakeFace refuses fails the whole
    // cube.
    if (!cube.faces[side] || cube.faces[side]->empty()) continue;
    const Picture& picture = *cube.faces[side];
    if (picture.width != picture.height)
      Log::Warning("{}: face {} is not square; it is stretched onto the cube", cube.name, side);
    // The centre of a face lies half an edge out along its normal: a size of 0.06 puts side 0 at
    // (0.03, 0, 0).
    auto face = impl_->MakeFace(picture, cube.size, cube.size,
                                kCubeFaces[side].normal * (cube.size / 2), kCubeFaces[side]);
    if (!face) return Failure{cube.name + ": " + face.error()};
    face->side = side;
    target.faces.push_back(std::move(*face));
  }
  if (target.faces.empty()) return Failure{cube.name + ": no face has a picture"};
  target.homographies.resize(target.faces.size());
  impl_->targets.push_back(std::move(target));
  return static_cast<int>(impl_->targets.size()) - 1;
}

LoadedTarget TargetFinder::loaded(int target) const { return impl_->targets.at(target).loaded; }
int TargetFinder::targetCount() const { return static_cast<int>(impl_->targets.size()); }

// An index out of range is ignored here, while loaded throws for one. Switching off drops the
// tracking state, so the target must be detected and confirmed anew.
void TargetFinder::SetActive(int target, bool active) {
  if (target < 0 || target >= targetCount()) return;
  Target& t = impl_->targets[target];
  t.active = active;
  if (!active) Impl::Drop(t);
}

void TargetFinder::Reset() {
  for (Target& target : impl_->targets) Impl::Drop(target);
}

TrackingResult TargetFinder::Track(const Picture& frame, std::uint64_t number) {
  auto start = std::chrono::steady_clock::now();
  TrackingResult result;
  result.frame = number;
  // An empty frame leaves the tracking state untouched and does not count as a miss.
  if (frame.empty()) return result;
  Impl& impl = *impl_;
  if (impl.camera.width != frame.width || impl.camera.height != frame.height) {
    impl.camera = PinholeCamera::ForFrame(frame.width, frame.height);
    impl.k = CameraMatrix(impl.camera);
    // Homographies are in pixels of the old frame size, so every target starts over.
    Reset();
  }
  cv::Mat rgba(frame.height, frame.width, CV_8UC4, const_cast<std::uint8_t*>(frame.rgba.data()));
  cv::cvtColor(rgba, impl.gray, cv::COLOR_RGBA2GRAY);
  ++impl.frames;
  impl.Step();
  for (size_t t = 0; t < impl.targets.size(); ++t) {
    const Target& target = impl.targets[t];
    // A Found target is reported with its last pose even in frames that miss it, until loseFrames
    // drops it. The pose is checked because Adopt can leave such a target without one.
    if (target.state == State::Found && !target.rvec.empty())
      result.sightings.push_back(impl.SightingOf(target, static_cast<int>(t)));
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace geo

/*
 * Draws random but seeded pictures and renders them into camera frames whose right answers are
 * known. PracticePicture and PracticeBackground scatter shapes with OpenCV, and PracticePose
 * places a picture before the camera. RenderPractice warps each placed picture onto the
 * background, records where its corners fall, and then blurs and noises the frame. The OpenCV
 * matrices share the pictures' own pixels, so drawing on a matrix changes its Picture.
 */
#include "platform/ar/practice_frames.h"

#include <algorithm>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>

#include "platform/math/vector.h"

namespace geo {
namespace {

// Wraps the pixels without copying, so the picture must outlive the matrix and keep its size
// meanwhile.
cv::Mat AsMat(Picture& picture) {
  return cv::Mat(picture.height, picture.width, CV_8UC4, picture.rgba.data());
}
// cv::Mat has no read-only form, hence the cast; use the result only as a source.
cv::Mat AsMat(const Picture& picture) {
  return cv::Mat(picture.height, picture.width, CV_8UC4,
                 const_cast<std::uint8_t*>(picture.rgba.data()));
}

cv::Scalar RandomColour(std::mt19937& random) {
  std::uniform_int_distribution<int> level(0, 255);
  return {static_cast<double>(level(random)), static_cast<double>(level(random)),
          static_cast<double>(level(random)), 255};
}

// Shapes of `size` pixels or so, `count` of them, anywhere on the picture.
void DrawShapes(cv::Mat& mat, std::mt19937& random, int count, int size) {
  std::uniform_int_distribution<int> x(0, mat.cols), y(0, mat.rows), kind(0, 5);
  std::uniform_int_distribution<int> extent(size / 3, size), thick(1, 4);
  for (int i = 0; i < count; ++i) {
    cv::Point at(x(random), y(random));
    cv::Scalar colour = RandomColour(random);
    int r = extent(random);
    switch (kind(random)) {
      case 0:
        cv::circle(mat, at, r, colour, cv::FILLED, cv::LINE_AA);
        break;
      case 1:
        cv::rectangle(mat, at, at + cv::Point(extent(random), extent(random)), colour, cv::FILLED);
        break;
      case 2: {
        std::vector<cv::Point> corners;
        // Three to six corners, each offset on its own, so the outline may cross itself. With a
        // size of 60 the offsets run from -10 to 30.
        for (int k = 0; k < 3 + i % 4; ++k)
          corners.push_back(at + cv::Point(extent(random) - size / 2, extent(random) - size / 2));
        cv::fillPoly(mat, std::vector<std::vector<cv::Point>>{corners}, colour, cv::LINE_AA);
        break;
      }
      case 3:
        cv::line(mat, at, {x(random), y(random)}, colour, thick(random), cv::LINE_AA);
        break;
      case 4: {
        static const char* kMarks[] = {"A7", "Q", "K3", "Z", "M8", "R", "X2", "W"};
        cv::putText(mat, kMarks[i % 8], at, cv::FONT_HERSHEY_SIMPLEX, r / 12.0, colour,
                    thick(random), cv::LINE_AA);
        break;
      }
      default:
        // The added 1 keeps the short axis above zero for the smallest r.
        cv::ellipse(mat, at, {r, r / 2 + 1}, i * 37.0, 0, 360, colour, thick(random), cv::LINE_AA);
        break;
    }
  }
}

}  // namespace

Picture PracticePicture(std::uint32_t seed, int width, int height) {
  Picture picture(width, height, Color::White());
  cv::Mat mat = AsMat(picture);
  // The background uses other constants, so one seed starts two different sequences: seed 1 gives
  // 7936 here and 104732 there.
  std::mt19937 random(seed * 7919u + 17u);
  mat.setTo(RandomColour(random));
  int side = std::max(width, height);
  // Large shapes first, so the small ones stay visible on top: a 400x300 picture gets sizes up to
  // 80, then up to 28.
  DrawShapes(mat, random, 40, side / 5);
  DrawShapes(mat, random, 120, side / 14);
  return picture;
}

Picture PracticeBackground(std::uint32_t seed, int width, int height) {
  Picture picture(width, height, Color::White());
  cv::Mat mat = AsMat(picture);
  std::mt19937 random(seed * 104729u + 3u);
  mat.setTo(cv::Scalar(90, 85, 80, 255));
  DrawShapes(mat, random, 400, std::max(width, height) / 20);
  return picture;
}

TargetPose PracticePose(float distance, float tilt, float turn, Vec2 shift) {
  TargetPose pose;
  pose.position = {shift.x, shift.y, distance};
  // The right-hand rotation applies first: the tilt, then the turn about the view axis.
  pose.rotation = AngleAxis(turn, kForward) * AngleAxis(tilt, kRight);
  return pose;
}

PracticeFrame RenderPractice(const Picture& background, const PinholeCamera& camera,
                             const std::vector<PracticePlacement>& placements, PracticeLook look) {
  PracticeFrame out;
  out.frame = Resized(background, camera.width, camera.height);
  cv::Mat frame = AsMat(out.frame);
  for (const PracticePlacement& placement : placements) {
    const Picture& picture = *placement.picture;
    float w = placement.width / 2;
    // Half sizes, with the height following the picture's shape: a 400x300 picture of width 2
    // gives w = 1 and h = 0.75.
    float h = w * static_cast<float>(picture.height) / static_cast<float>(picture.width);
    std::array<Vec3, 4> local{Vec3{-w, h, 0}, Vec3{w, h, 0}, Vec3{w, -h, 0}, Vec3{-w, -h, 0}};
    std::array<Vec2, 4> corners;
    std::vector<cv::Point2f> from, to;
    float pw = static_cast<float>(picture.width), ph = static_cast<float>(picture.height);
    // OpenCV puts pixel centres at whole numbers, so the picture's outer edges lie half a pixel
    // further out. The order must match `local`, or the picture would be warped to the wrong
    // corners.
    std::array<cv::Point2f, 4> edges{
        cv::Point2f{-0.5f, -0.5f}, {pw - 0.5f, -0.5f}, {pw - 0.5f, ph - 0.5f}, {-0.5f, ph - 0.5f}};
    for (int i = 0; i < 4; ++i) {
      corners[i] = camera.Project(placement.pose.position + placement.pose.rotation * local[i]);
      from.push_back(edges[i]);
      to.push_back({corners[i].x, corners[i].y});
    }
    cv::Mat homography = cv::getPerspectiveTransform(from, to);
    // The transparent border leaves pixels outside the picture as they were, so the background
    // stays and later placements cover earlier ones.
    cv::warpPerspective(AsMat(picture), frame, homography, frame.size(), cv::INTER_LINEAR,
                        cv::BORDER_TRANSPARENT);
    out.corners.push_back(corners);
  }
  // A zero kernel size makes OpenCV derive it from the sigma.
  if (look.blur > 0) cv::GaussianBlur(frame, frame, {0, 0}, look.blur);
  if (look.noise > 0) {
    // Signed 16 bits hold negative noise and sums above 255 until the conversion back: 250 + 12 is
    // 262, stored as 255.
    cv::Mat noise(frame.size(), CV_16SC4);
    cv::RNG random(look.seed);
    random.fill(noise, cv::RNG::NORMAL, 0, look.noise);
    cv::Mat sum;
    frame.convertTo(sum, CV_16SC4);
    sum += noise;
    sum.convertTo(frame, CV_8UC4);  // saturates
    // The noise reached alpha too. Seen as one row per pixel with four columns, column 3 is alpha,
    // which is made opaque again.
    frame.reshape(1, frame.rows * frame.cols).col(3).setTo(255);
  }
  return out;
}

}  // namespace geo

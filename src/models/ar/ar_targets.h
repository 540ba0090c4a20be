#pragma once

#include <string>
#include <vector>

namespace geo {

// One thing the scene "AR" recognises. Its picture is the baked "Textures/AR/<name>" (a cube's
// faces "Textures/AR/<name>_1" … "_6": front, right, back, left, top, bottom), its content the
// template "Prefabs/" + content, made on the target once it is chosen.
struct ARTarget {
  std::string name;
  std::string content;
  bool cube = false;
  bool closeButton = true;   // the close button shows while it is chosen
  bool cameraButton = true;  // the camera (hold still) button shows while it is chosen
  bool lostHides = true;     // losing it hides its content and pauses
};

// Every target, in the order the scene makes them. To add one, bake its picture and add its
// row here.
const std::vector<ARTarget>& ARTargets();

// Content templates of this floor: "Prefabs/AR/Globe", "Prefabs/AR/Coloring", "Prefabs/AR/Cube".
inline constexpr const char* kARGlobe = "AR/Globe";
inline constexpr const char* kARColoring = "AR/Coloring";
inline constexpr const char* kARCube = "AR/Cube";
inline constexpr const char* kARAvatar = "AR/Avatar";  // made by the account floor
// The earth-science lessons on their pictures (ar_lessons.h).
inline constexpr const char* kARLessonZiZhuan = "AR/Lesson_ZiZhuan";
inline constexpr const char* kARLessonGongZhuan = "AR/Lesson_GongZhuan";
inline constexpr const char* kARLessonJingWeiWang = "AR/Lesson_JingWeiWang";
inline constexpr const char* kARLessonDengGaoXian = "AR/Lesson_DengGaoXian";

}  // namespace geo

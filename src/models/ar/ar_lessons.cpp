#include "models/ar/ar_lessons.h"

#include <string>

#include "models/ar/ar_targets.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo {
namespace {

// Where each lesson stands in its picture's content space (y out of the picture, the pupil at
// -z, past the picture's bottom edge). Each leans back as the AR globe does, so that its front
// faces a pupil looking down at the page, and is sized so that its widest part (the rotation's
// sun, the revolution's orbit, the two hemispheres) stays over the picture.
struct Placement {
  const char* content;
  const char* module;
  float scale;
  float lift;  // world units above the picture
};
constexpr Placement kLessons[] = {
    {kARLessonZiZhuan, "Prefabs/Globe/Earth_ZiZhuan", 0.13f, 0.2f},
    {kARLessonGongZhuan, "Prefabs/Globe/Earth_GongZhuan", 0.17f, 0.22f},
    {kARLessonJingWeiWang, "Prefabs/Globe/Earth_JingWeiWangLesson", 0.2f, 0.24f},
    {kARLessonDengGaoXian, "Prefabs/Globe/Earth_DengGaoXian", 0.28f, 0.06f},
};
constexpr float kLean = 55;  // degrees back from upright

}  // namespace

void RegisterARLessons(World& world) {
  for (const Placement& lesson : kLessons) {
    world.RegisterTemplate(std::string("Prefabs/") + lesson.content, [lesson](Object& root) {
      Object& stand = root.scene().Create("stand", &root);
      stand.transform().SetLocalPosition({0, lesson.lift, 0});
      stand.transform().SetLocalEulerAngles({kLean, 0, 0});
      stand.transform().SetLocalScale(lesson.scale);
      root.world().Instantiate(lesson.module, &stand);
    });
  }
}

}  // namespace geo

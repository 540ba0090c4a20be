/*
 * Overwrites the orbit camera's angle, distance and pivot for a lesson, and writes the earlier
 * values back on hiding.
 */
#include "models/lessons/lesson_view.h"

#include "models/host/model_camera_controller.h"

namespace geo {

void LessonView::Apply(View view) {
  ModelCameraController* camera = ModelCameraController::Instance();
  if (!camera) return;
  // Only the first Apply saves; a later view must not replace the values to restore.
  if (!saved_) {
    saved_ = true;
    before_ = {camera->cameraAngle, camera->targetDistance, camera->targetPosition};
  }
  camera->cameraAngle = view.angle;
  camera->targetDistance = view.distance;
  camera->targetPosition = view.target;
}

void LessonView::OnHidden() {
  ModelCameraController* camera = ModelCameraController::Instance();
  if (!camera || !saved_) return;
  camera->cameraAngle = before_.angle;
  camera->targetDistance = before_.distance;
  camera->targetPosition = before_.target;
  saved_ = false;
}

}  // namespace geo

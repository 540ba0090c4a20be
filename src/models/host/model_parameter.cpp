/*
 * Applies a model's preset to its transform and to the orbit camera, when the model is shown and
 * again when ModelManager::ResetModel asks. Each run also registers the preset with the host, so
 * reset repeats the one applied last.
 */
#include "models/host/model_parameter.h"

#include "foundation/core/tools.h"
#include "models/host/model_camera_controller.h"
#include "models/host/model_manager.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace geo {

void ModelParameter::OnShown() {
  if (ModelCameraController::Instance()) Set_Parameter();
}

void ModelParameter::Set_Parameter() {
  transform().SetLocalEulerAngles(modelAngle);
  if (ModelCameraController* camera = ModelCameraController::Instance()) {
    camera->canControl = false;
    camera->targetPosition = modelLocalPosition;
    camera->cameraAngle = cameraAngle;
    camera->rotateRange = rotateRange;
    camera->zoomSpeed = zoomSpeed;
    camera->moveSpeed = moveSpeed;
    camera->targetDistance = targetDistance;
    // The delayed write works from a handle and a copied distance, so neither the camera nor this
    // preset has to live that long.
    Handle<ModelCameraController> later = camera;
    const float distance = targetDistance;
    Tools::DelayInvoke(
        [later, distance] {
          if (later) later->targetDistance = distance;
        },
        0.1f);
    camera->distanceRange = distanceRange;
    camera->canControl = true;
    camera->isMoveTarget = isMoveTarget;
  }
  if (ModelManager* host = ModelManager::Instance()) host->modelParameter = this;
  transform().SetLocalScale(modelSize);
}

}  // namespace geo

#pragma once

namespace geo {
class Scene;
class World;
}  // namespace geo

namespace geo::QA {

class AvatarStateController;
class CanvasHUD;
class GameSceneController;
class HostAudioController;
class MathSceneController;
class QAGameCameraEvent;
class SceneAudioController;

// What the quiz scene wires to its state machine.
struct ShowStageParts {
  GameSceneController* gameScene = nullptr;    // "GameScene": the studio, hidden at first
  AvatarStateController* seats = nullptr;      // "AvatarState": the six seats, hidden at first
  CanvasHUD* hud = nullptr;                    // "CanvasHUD": the name tags and the host's words
  QAGameCameraEvent* cameraEvent = nullptr;    // on the show camera: the opening flight's end
  HostAudioController* host = nullptr;         // "HostAudio"
  SceneAudioController* sceneAudio = nullptr;  // "SceneAudio"
  MathSceneController* matchScene = nullptr;   // "MatchScene": the matching room, shown
};

// The quiz show's 3D side in the scene: the matching room (shown), the studio with its lights,
// six seats, podium and cameras (hidden until ShowGameScene), the overlay canvas of name tags,
// and the host's and the scene's sound sources. Wire cameraEvent->ready to the state machine.
ShowStageParts BuildShowStage(Scene& scene);

// "Prefabs/QA/Avatar" (a seat's avatar: the figure with ModelHUDText) and
// "Prefabs/QA/AvatarNameTag" (a transparent name tag with AvatarTagItem).
void RegisterShowStageTemplates(World& world);

}  // namespace geo::QA

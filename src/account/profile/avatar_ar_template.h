#pragma once

namespace geo {

class Object;
class World;

// The dressing room on the avatar's picture: the pupil's avatar standing on the stage, with
// "换装" and "保存" at the bottom of the screen (AvatarARController).
void BuildAvatarAR(Object& root);

// The AR scene's table names this content "AR/Avatar" under "Prefabs/".
inline constexpr const char* kAvatarARTemplate = "Prefabs/AR/Avatar";

// "Prefabs/AR/Avatar", the content that the AR scene makes on the avatar's picture.
void RegisterAvatarARTemplate(World& world);

}  // namespace geo

#pragma once

namespace geo {

class World;

// The profile editor "Prefabs/Home/UserEdit", the gallery picker, the announcements
// "Prefabs/Home/NoticePanel" and the avatar's templates.
void RegisterProfileTemplates(World& world);

}  // namespace geo

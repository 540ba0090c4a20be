#pragma once

namespace geo {

class Scene;
class World;

// The special-topic menu "ZhuanTiScene": two carousels of topic tiles (World, China), their
// video buttons, the download panel, the explanation panel and the first-visit guides.
void BuildZhuanTiScene(Scene& scene);
void RegisterTopicMenuScene(World& world);

}  // namespace geo

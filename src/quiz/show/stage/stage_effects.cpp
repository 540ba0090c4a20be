/*
 * Plays a one-shot swell and fade on an object: a single tween drives the scale and the alpha of
 * the materials found beneath it, and its completion puts the colours back and hides the object,
 * ready for another showing.
 */
#include "quiz/show/stage/stage_effects.h"

#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace geo::QA {

void BurstOnShow::OnShown() {
  burst_.Kill();
  std::vector<std::pair<std::shared_ptr<Material>, Color>> looks;
  for (auto* renderer : object().GetAllInChildren<MeshRenderer>()) {
    if (renderer->material) looks.emplace_back(renderer->material, renderer->material->color());
  }
  Transform* place = &transform();
  World* world = &this->world();
  Handle<Object> self = object();
  burst_ = Tween::Run(life(), seconds,
                      [place, looks, world](float t) {
                        // Scale runs from 0.5 to 1.4 as alpha falls to nothing; at t = 0.5 they
                        // stand at 0.95 and half.
                        place->SetLocalScale(Vec3(0.5f + 0.9f * t));
                        for (const auto& [look, colour] : looks) {
                          look->SetColor(colour.WithAlpha(colour.a * (1 - t)));
                        }
                        world->MarkChanged();
                      })
               .SetEase(Ease::OutCubic)
               .OnComplete([self, looks] {
                 // Left at alpha 0, the materials would give the next showing nothing to fade
                 // from.
                 for (const auto& [look, colour] : looks) look->SetColor(colour);
                 if (self) self->SetActive(false);
               });
}

}  // namespace geo::QA

/*
 * Shows the cards of a chosen terrain category and turns a tapped card over. OnClick reads the
 * category from the button's name, marks that button, copies the category's card numbers into
 * showIndexList and lets UpdateCards fold cards in or away. OnClickBtn turns one card and locks
 * its button; UpdateCards unlocks it when a category that holds the card is chosen. A card's state
 * is kept in its own transform: width 0 is folded away, width 1 is open.
 */
#include "topics/exercises/terrain_cards.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "foundation/ui/theme.h"
#include "platform/base/log.h"
#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

// The index is the category, the numbers are child positions under itemPatent. Categories 1 to 3
// split the twelve cards of category 0 without overlap, and so do 4 to 7.
const std::array<std::vector<int>, 8> kCategories{{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
    {10, 11},
    {4, 5, 6, 7, 8, 9},
    {0, 1, 2, 3},
    {0, 1, 2},
    {3},
    {4, 5, 7, 11},
    {6, 8, 9, 10},
}};

Tween FoldTo(Transform& card, float width) {
  const Vec3 scale = card.localScale();
  return Tween::ScaleTo(card, {width, scale.y, scale.z}, Gavo_TerrainMainControl::kTurn);
}

}  // namespace

// The span views the static table, so it stays valid after the call. The sign is tested before the
// cast, which would turn −1 into a huge index.
std::span<const int> TerrainCategoryCards(int category) {
  if (category < 0 || category >= static_cast<int>(kCategories.size())) return {};
  return kCategories[static_cast<std::size_t>(category)];
}

void Gavo_TerrainMainControl::OnClick(Object& button) {
  int category = -1;
  const std::string& name = button.name;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), category);
  // The whole name must be the number: for "3a" the parse yields 3 but stops early, so it is put
  // back to −1. With −1 no button is marked and the open cards fold away.
  if (error != std::errc{} || end != name.data() + name.size()) {
    Log::Warning("terrain category {} is no number", name);
    category = -1;
  }
  if (btnsPatent) {
    for (Object* other : btnsPatent->children()) {
      auto* image = other->Get<Image>();
      if (!image) continue;
      // The position is compared, not the name, so the buttons must stand in the order of their
      // numbers.
      const bool chosen = other->siblingIndex() == category;
      ImageSource source;
      source.path = chosen ? btn_down : btn_up;
      if (!source.path.empty()) {
        image->SetSource(source);
      } else {
        // Without pictures the chosen category stands out in the accent.
        image->SetColor(chosen ? theme::kAccent : theme::kControl);
        if (Object* label = other->Find("label")) {
          if (auto* text = label->Get<Text>()) {
            text->color = chosen ? theme::kAccentText : theme::kText;
          }
        }
      }
    }
  }
  const auto cards = TerrainCategoryCards(category);
  showIndexList.assign(cards.begin(), cards.end());
  UpdateCards();
}

void Gavo_TerrainMainControl::UpdateCards() {
  if (!itemPatent) return;
  const auto children = itemPatent->children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    Object& card = *children[i];
    Transform& fold = card.transform();
    const bool shown = std::ranges::find(showIndexList, static_cast<int>(i)) != showIndexList.end();
    if (shown) {
      if (auto* button = card.Get<Button>()) button->SetInteractable(true);
      // A card that was showing its face is turned face down again here, at once and without a
      // fold.
      if (card.childCount() > 0) card.child(0).transform().SetLocalScale(0);
      if (Object* back = card.Find("back")) back->SetActive(true);
      // The exact tests for 0 and 1 pick out cards at rest; one in mid-fold is left to the tween
      // it already has.
      if (fold.localScale().x == 0) FoldTo(fold, 1);
    } else if (fold.localScale().x == 1) {
      FoldTo(fold, 0);
    }
  }
  world().MarkChanged();
}

void Gavo_TerrainMainControl::OnClickBtn(Transform& card) {
  Handle<Object> held(&card.object());
  // Face and back change places at width 0, when neither can be seen; the second half then opens
  // the card, so a turn takes 2 × 0.5 s.
  FoldTo(card, 0).OnComplete([held] {
    if (!held) return;
    if (held->childCount() > 0) held->child(0).transform().SetLocalScale(1);
    // A card's back, drawn over its face, goes while the face shows.
    if (Object* back = held->Find("back")) back->SetActive(false);
    FoldTo(held->transform(), 1);
  });
  // Locked at once, not at the end of the turn, so a second tap cannot start another fold over
  // this one.
  if (auto* button = card.object().Get<Button>()) button->SetInteractable(false);
}

}  // namespace geo

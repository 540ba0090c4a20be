/*
 * Carries a puzzle piece from its slot to the board and settles the drop. Being shown records the
 * shape's resting pose and outline; beginning finds its texts, colour and target place through the
 * puzzle that game() returns. A drag moves only the shape, re-parented to the board, while the
 * piece object waits in the slot. A right drop tweens the shape to its place, and the tween's end
 * scores, deals the next piece and locks this one; a wrong one tweens it back for ReturnToSlot to
 * restore. canDrag is off during either flight.
 */
#include "topics/puzzles/puzzle_piece.h"

#include <cmath>
#include <random>

#include "platform/motion/tween.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "topics/puzzles/map_puzzle.h"
#include "topics/puzzles/puzzle_panels.h"

namespace geo {

namespace {

constexpr float kDropSeconds = 0.3f;
constexpr float kFixedScale = 0.7f;

int Draw(World& world, int low, int high) {
  std::uniform_int_distribution<int> pick(low, high);
  return pick(world.random());
}

// The grab area and the shape take the pointer, or let it through while a piece flies.
void SetHitTestable(Object& shape, bool on) {
  for (Graphic* graphic : shape.GetAllInChildren<Graphic>(true)) graphic->raycastTarget = on;
}

}  // namespace

void PuzzlePiece::OnShown() {
  // This pose is what ReturnToSlot restores after a miss, so it has to be read while the shape
  // lies in its slot.
  if (img_Transfrom && img_Transfrom->rect()) {
    startPosition = img_Transfrom->rect()->anchoredPosition;
    startScale = img_Transfrom->transform().localScale();
  }
  // The piece pops into its slot.
  if (object().childCount() > 1) {
    // Child 0 is the label and child 1 the body, the order in which BuildPiece makes them.
    Object& body = object().child(1);
    body.transform().SetLocalScale(0);
    Tween::ScaleTo(body.transform(), Vec3(1), 0.1f);
  }
  SetOutlineEnable(OutlineAtEnable());
}

void PuzzlePiece::OnBegin() {
  slot_ = object().parent();
  if (img_Transfrom) m_Image = img_Transfrom->Get<Image>();
  SetNames();
  MapPuzzle* puzzle = game();
  const bool keeps_colour =
      puzzle && puzzle->rules().countries && object().name.find("Hai") != std::string::npos;
  if (!keeps_colour) GetColor();
  if (puzzle && puzzle->targetImages) {
    for (Object* place : puzzle->targetImages->children()) {
      // Places are matched by exact object name. Without a match imagetarget stays empty and every
      // drop of this piece counts as wrong.
      if (place->name == object().name) {
        imagetarget = place;
        break;
      }
    }
  }
  if (puzzle) SetTypeNameText(puzzle->typeName);
}

void PuzzlePiece::SetNames() {
  MapPuzzle* puzzle = game();
  if (!puzzle) return;
  const auto found = puzzle->dic_provinces.find(object().name);
  // A name the table lacks leaves the three texts as they were, at first "1", "2" and "3".
  if (found == puzzle->dic_provinces.end()) return;
  province = found->second.province;
  provinceCenter = found->second.provinceCenter;
  shortName = found->second.shortName;
}

void PuzzlePiece::GetColor() {
  MapPuzzle* puzzle = game();
  if (puzzle && m_Image) m_Image->SetColor(puzzle->TakeColor());
}

bool PuzzlePiece::OutlineAtEnable() const {
  MapPuzzle* puzzle = game();
  if (!puzzle) return true;
  // Only countries outside a teaching aid go on to the label kind, where Neighbours1 and
  // Neighbours2 pick shape or fixed picture with even odds at each showing.
  if (kind() != PieceKind::Countries || puzzle->rules().teachingAid) return puzzle->outlineEnable;
  switch (puzzle->typeName) {
    case TypeName::Neighbours0:
      return true;
    case TypeName::Neighbours1:
    case TypeName::Neighbours2:
      return Draw(world(), 0, 1) == 0;
    default:
      return puzzle->outlineEnable;
  }
}

void PuzzlePiece::SetOutlineEnable(bool tf) {
  // OnShown comes through here too, so the image is looked up on the spot when OnBegin has not
  // filled m_Image yet.
  if (m_Image || (img_Transfrom && (m_Image = img_Transfrom->Get<Image>()))) {
    // Hidden, the shape still takes the pointer, so the picture shown instead can be dragged.
    m_Image->SetAlpha(tf ? 1.f : 0.f);
  }
  if (imgFixed_Transfrom) {
    imgFixed_Transfrom->SetActive(!tf);
    imgFixed_Transfrom->transform().SetLocalScale(kFixedScale);
  }
}

std::string PuzzlePiece::GetTypeName(TypeName type) const {
  switch (kind()) {
    case PieceKind::Provinces:
      switch (type) {
        case TypeName::Province:
          return province;
        case TypeName::ProvineCenter:
          return provinceCenter;
        case TypeName::ShortName:
          return shortName;
        default:
          // A draw of 3 is Null, which lands here and draws again, so the three texts are equally
          // likely: draws of 3, 3, 1 end in provinceCenter.
          return GetTypeName(static_cast<TypeName>(Draw(world(), 0, 3)));
      }
    case PieceKind::Countries:
      switch (type) {
        case TypeName::Province:
        case TypeName::Neighbours0:
          return province;
        case TypeName::ProvineCenter:
          return provinceCenter;
        case TypeName::ShortName:
          return shortName;
        case TypeName::Neighbours1:
          return GetTypeName(static_cast<TypeName>(Draw(world(), 0, 1)));
        default:
          return GetTypeName(static_cast<TypeName>(Draw(world(), 0, 2)));
      }
    case PieceKind::TeachingProvinces:
      switch (type) {
        case TypeName::Province:
          return province;
        case TypeName::ShortName:
          return shortName;
        case TypeName::ProvineCenter:
        case TypeName::Null:
          // A draw of 1 is ProvineCenter, which comes back to this line. The centre is therefore
          // never shown here, and the name and short name are equally likely.
          return GetTypeName(static_cast<TypeName>(Draw(world(), 0, 2)));
        default:
          return GetTypeName(static_cast<TypeName>(Draw(world(), 0, 3)));
      }
  }
  return province;
}

void PuzzlePiece::SetTypeNameText(TypeName type) {
  if (img_Text) img_Text->SetText(GetTypeName(type));
}

bool PuzzlePiece::Movable() const {
  const MapPuzzle* puzzle = game();
  return puzzle && const_cast<MapPuzzle*>(puzzle)->itemCanDrag() && canDrag && !placed_ &&
         img_Transfrom && puzzle->canvas;
}

void PuzzlePiece::OnBeginDrag(PointerEventData& event) {
  if (!Movable()) return;
  MapPuzzle& puzzle = *game();
  // The shape leaves its slot for the board, where it is dragged, keeping its place on screen.
  dragPos = puzzle.BoardPointOf(*img_Transfrom);
  img_Transfrom->SetParent(puzzle.canvas.get());
  RectTransform& rect = *img_Transfrom->rect();
  // With both anchors at the board's centre the anchored position is a board point, so the point
  // measured before the change of parent puts the shape back where it was.
  rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
  rect.anchoredPosition = dragPos;
  img_Transfrom->SetAsLastSibling();
  // From where the finger went down, not where the drag was first noticed a few pixels on, so
  // the piece stays under the finger at the point it was taken.
  clickDeltaPostion = dragPos - puzzle.BoardPointOfPixel(event.pressPosition);
  dragging_ = true;
  event.used = true;
}

void PuzzlePiece::OnDrag(PointerEventData& event) {
  // If the puzzle stops allowing drags midway the shape halts where it is; OnEndDrag checks only
  // dragging_ and still settles it.
  if (!dragging_ || !Movable()) return;
  SetDraggedPosition(event);
  event.used = true;
}

void PuzzlePiece::SetDraggedPosition(const PointerEventData& eventData) {
  MapPuzzle* puzzle = game();
  if (!puzzle || !img_Transfrom) return;
  // A shape at (100, 50) grabbed at (90, 40) has the offset (10, 10); with the pointer at (200,
  // 120) it goes to (210, 130).
  globalMousePos = puzzle->BoardPointOfPixel(eventData.position) + clickDeltaPostion;
  img_Transfrom->rect()->anchoredPosition = globalMousePos;
}

void PuzzlePiece::OnEndDrag(PointerEventData& event) {
  if (!dragging_) return;
  dragging_ = false;
  event.used = true;
  MapPuzzle* puzzle = game();
  if (!puzzle || !img_Transfrom) return;
  canDrag = false;
  const Vec2 at = img_Transfrom->rect()->anchoredPosition;
  // A piece without a target gets a place far outside the board. Otherwise the default
  // deltaPosition of 40 accepts a drop less than 4 world units away.
  const Vec2 place = imagetarget ? puzzle->BoardPointOf(*imagetarget) : Vec2{1e9f, 1e9f};
  const float distance = glm::length(place - at) * MapPuzzle::kWorldUnitsPerCanvasUnit;
  Drop(imagetarget && distance < deltaPosition / 10);
}

void PuzzlePiece::Drop(bool right) {
  MapPuzzle& puzzle = *game();
  Object& shape = *img_Transfrom;
  SetHitTestable(shape, false);
  // The tweens end 0.3 s later, so their callbacks hold a handle and can tell when the piece has
  // gone meanwhile.
  Handle<PuzzlePiece> self(this);
  if (right) {
    SetOutlineEnable(true);
    puzzle.PlayAudio(puzzle.right);
    const Vec2 place = puzzle.BoardPointOf(*imagetarget);
    puzzle.SpawnEffect(place);
    if (img_Text) img_Text->object().SetActive(false);
    placed_ = true;
    Tween::ScaleTo(shape.transform(), Vec3(GetScale()), kDropSeconds);
    AnchorPosTo(shape, place, kDropSeconds).OnComplete([self] {
      if (!self) return;
      MapPuzzle* game = self->game();
      if (!game) return;
      game->SetNum(game->num() + 1);
      game->ComboTextAdd();
      game->AddScore();
      // The slot is refilled while this piece is still its child; the move to the place follows.
      if (self->slot_) game->Spawn(*self->slot_);
      // Locked under its place, for good.
      Object& piece = self->object();
      piece.SetParent(self->imagetarget.get());
      piece.rect()->anchoredPosition = {0, 0};
      // The body sits beside the label in a slot; on its place it is centred.
      Object& body = piece.child(1);
      body.rect()->anchorMin = body.rect()->anchorMax = {0.5f, 0.5f};
      body.rect()->anchoredPosition = {0, 0};
      self->img_Transfrom->SetParent(&body);
      self->img_Transfrom->rect()->anchoredPosition = {0, 0};
    });
    return;
  }
  // The run is compared with the best before it is cleared: a best of 3 and a run of 5 leave 5 and
  // 0.
  puzzle.maxComboValue = std::max(puzzle.maxComboValue, puzzle.comboValue);
  puzzle.comboValue = 0;
  if (puzzle.comboPanel) puzzle.comboPanel->ResetScore();
  puzzle.PlayAudio(puzzle.wrong);
  // startPosition is relative to the body, so the body's board point is added to get the way home.
  const Vec2 home = object().childCount() > 1 ? puzzle.BoardPointOf(object().child(1)) : dragPos;
  Tween::ScaleTo(shape.transform(), startScale, kDropSeconds);
  AnchorPosTo(shape, home + startPosition, kDropSeconds).OnComplete([self] {
    if (self) self->ReturnToSlot();
  });
}

void PuzzlePiece::ReturnToSlot() {
  if (!img_Transfrom) return;
  // The parent changes first, because the position and scale set next are relative to it.
  if (object().childCount() > 1) img_Transfrom->SetParent(&object().child(1));
  img_Transfrom->rect()->anchoredPosition = startPosition;
  img_Transfrom->transform().SetLocalScale(startScale);
  SetHitTestable(*img_Transfrom, true);
  canDrag = true;
}

void PuzzlePiece::ResetPose() {
  ReturnToSlot();
  placed_ = false;
  if (img_Text) img_Text->object().SetActive(true);
  GetColor();
}

}  // namespace geo

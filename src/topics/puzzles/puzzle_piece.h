#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events.h"
#include "topics/puzzles/puzzle_rules.h"

namespace geo {

class Image;
class MapPuzzle;
class Object;
class Text;

// One piece of a map puzzle. Its object waits in a slot; its shape picture is what the pupil
// drags onto the board, and locks in place on a right drop. The four piece classes are this body
// with the kind of their puzzle (puzzle_faces.h).
class PuzzlePiece : public Component,
                    public BeginDragHandler,
                    public DragHandler,
                    public EndDragHandler {
 public:
  float deltaPosition = 40;           // the snap distance is deltaPosition / 10 world units
  float deltaScale = 1;               // a placed piece is scaled to 100 / deltaScale
  Handle<Object> img_Transfrom;       // the moving picture: the coloured shape
  Handle<Object> imgFixed_Transfrom;  // shown when the shape is hidden: a flag, or a name card
  Handle<Text> img_Text;              // the label

  std::string province = "1", provinceCenter = "2", shortName = "3";
  Handle<Image> m_Image;
  Handle<Object> imagetarget;
  Vec2 startPosition{0, 0};  // the shape's anchored position in its slot, canvas units
  Vec3 startScale{1, 1, 1};
  Vec2 clickDeltaPostion{0, 0};  // from the pointer to the shape at the grab, board units
  Vec2 dragPos{0, 0};            // the shape's board position at the grab
  Vec2 globalMousePos{0, 0};     // the last drag point on the board
  bool canDrag = true;

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  void SetOutlineEnable(bool tf);
  void SetTypeNameText(TypeName type);
  std::string GetTypeName(TypeName type) const;
  void SetNames();
  void GetColor();
  float GetScale() const { return 100 / deltaScale; }
  void SetDraggedPosition(const PointerEventData& eventData);
  // Back to the pose it had in its slot, hit-testable again, with a fresh colour.
  void ResetPose();

  // The outline a piece of this kind takes when it is enabled.
  bool OutlineAtEnable() const;
  bool placed() const { return placed_; }

  virtual MapPuzzle* game() const = 0;
  virtual PieceKind kind() const = 0;

 protected:
  void OnShown() override;
  void OnBegin() override;

 private:
  bool Movable() const;
  void Drop(bool right);
  void ReturnToSlot();
  Handle<Object> slot_;  // where it waits
  bool placed_ = false;
  bool dragging_ = false;
};

}  // namespace geo

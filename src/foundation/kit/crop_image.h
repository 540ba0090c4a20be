#pragma once

#include <functional>
#include <memory>

#include "platform/picture/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Button;
class Object;
class RawImage;

// The square crop frame: the pupil moves and pinches a picture under it, and the part inside
// comes back as a new picture. One canvas, made on first use and then reused.
class CropImageManager : public Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/Canvas_CropImage";
  static inline Handle<CropImageManager> m_instance;

  Handle<RawImage> image;   // the picture, under the frame
  Handle<Object> cropArea;  // the square frame; its pivot is its lower-left corner
  Handle<Object> point_TL;  // markers at the frame's top-left and bottom-right corners
  Handle<Object> point_BR;
  Handle<Button> btnSubmit, btnClose;
  std::function<void(Picture)> actionResult;
  std::shared_ptr<Picture> resultImage;  // not used

  static CropImageManager& Instance();

  // Shows the picture with its shorter side filling the frame; the callback runs once, on
  // submit, with the framed part. A later call replaces the callback of an earlier one.
  void CropImage(std::shared_ptr<const Picture> picture, std::function<void(Picture)> callback);
  void Btn_SumbitEvent();
  void Btn_CloseEvent();

  // The framed part of the source, in its pixels: x, y from the top left, and the side.
  struct Square {
    int x = 0, y = 0, side = 0;
  };
  Square FramedPart() const;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  float FrameSide() const;
  // Canvas units of the screen for a pixel of the source.
  float UnitsPerSourcePixel() const;

  std::shared_ptr<const Picture> source_;
  float fit_ = 1;  // the size factor that makes the shorter side fill the frame
};

// The crop canvas: a dimmed screen, the frame in the middle, 取消 and 确定 below.
void BuildCropCanvas(Object& root);

}  // namespace geo

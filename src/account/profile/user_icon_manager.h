#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/picture/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace geo {

class Object;

enum class IMGState { None, Icon };

// Picks a picture from the gallery for the pupil's icon: asks for the storage permission first,
// shows the gallery, loads the chosen picture at most 256 pixels large and hands it through the
// crop frame to the handler.
class UserIconManager : public Component {
 public:
  static inline Handle<UserIconManager> instance;
  static constexpr int kMaxSide = 256;  // pixels of the picked picture's larger side

  IMGState imgState = IMGState::None;
  Handle<Object> galleryPanel;  // the picker, filled each time it opens
  Handle<Object> galleryGrid;
  Handle<Object> galleryEmpty;  // shown when the folder holds no picture

  static UserIconManager& Get();
  static void ShowAlbumIcon(std::function<void(Picture)> handler);

  // What the picker does with a chosen file; none (the pupil cancelled) does nothing.
  void PickFile(const std::string& path);
  void CloseGallery();

 protected:
  void OnCreate() override;

 private:
  void OpenPicker();
  void FillGallery();

  std::function<void(Picture)> handler_;
  RoutineId thumbnails_ = 0;
};

// The gallery picker over the screen, with UserIconManager on its root: the template
// "Prefabs/Home/GalleryPicker".
void BuildGalleryPicker(Object& root);
void RegisterGalleryPicker(class World& world);

}  // namespace geo

/*
 * Runs the gallery picker, from the request for a picture to the cropped result. ShowAlbumIcon
 * stores the caller's handler, settles the storage permission and opens the panel, whose grid is
 * refilled on each opening. Thumbnails are decoded in the background and appear one by one, while
 * a tap on a cell loads that file again at a larger size and passes it through the crop frame to
 * the stored handler. The root and its panel are switched separately: opening turns both on,
 * closing hides just the panel.
 */
#include "account/profile/user_icon_manager.h"

#include <filesystem>

#include "foundation/kit/crop_image.h"
#include "foundation/kit/gallery_picture.h"
#include "foundation/shell/screen_match.h"
#include "foundation/shell/shell_templates.h"
#include "foundation/shell/tips_canvas.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/base/log.h"
#include "platform/device/gallery.h"
#include "platform/device/permissions.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/background_work.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

// Get instantiates by this key and RegisterGalleryPicker registers under it, so both must use the
// same string.
constexpr const char* kTemplate = "Prefabs/Home/GalleryPicker";
constexpr int kMaxShown = 40;      // pictures the picker lists
constexpr float kThumb = 220;      // canvas units of a thumbnail
constexpr int kThumbPixels = 192;  // pixels a thumbnail is decoded at

// Decodes the thumbnails one after another on the worker, so the panel opens at once.
Routine LoadThumbnails(std::vector<std::pair<std::string, Handle<RawImage>>> items) {
  for (auto& [path, image] : items) {
    // The worker's closure owns its copy of the path, because the list belongs to this routine and
    // goes away if FillGallery stops it during a decode.
    const std::string file = path;
    auto pending =
        RunInBackground<Picture>([file] { return LoadGalleryPicture(file, kThumbPixels); });
    co_await pending.Wait();
    // The cell may have been destroyed by a refill while its picture was being decoded.
    if (!image) continue;
    if (!pending.result()) {
      Log::Warning("gallery thumbnail: {}", pending.result().error());
      continue;
    }
    ImageSource source;
    source.picture = std::make_shared<const Picture>(std::move(*pending.result()));
    source.version = 1;
    image->preserveAspect = true;
    // The cast keeps the division in floating point: a 192 by 128 picture gives 1.5, where
    // integers would give 1.
    image->sourceAspect = static_cast<float>(source.picture->width) / source.picture->height;
    image->SetSource(source);
  }
}

}  // namespace

// Reuses the living picker or makes one, from the registered template if there is one, otherwise
// by building it straight into the active scene.
UserIconManager& UserIconManager::Get() {
  if (instance) return *instance;
  World& world = World::Current();
  Object* made = world.Instantiate(kTemplate);
  if (!made) {
    Object& root = world.activeScene().Create(kTemplate);
    BuildGalleryPicker(root);
    made = &root;
  }
  // BuildGalleryPicker leaves its root inactive, so the object is awakened here before its
  // component is used.
  made->Awaken();
  instance = made->Get<UserIconManager>();
  return *instance;
}

void UserIconManager::OnCreate() {
  // The first picker made keeps the handle; a second one doesn't replace it.
  if (!instance) instance = this;
}

void UserIconManager::ShowAlbumIcon(std::function<void(Picture)> handler) {
  Log::Info("album");
  UserIconManager& manager = Get();
  manager.imgState = IMGState::Icon;
  // Stored before the permission check, since the picker may open later from the dialog's
  // callback. A new request replaces the handler of the previous one.
  manager.handler_ = std::move(handler);
  if (HasPermission(Permission::ReadStorage)) {
    manager.OpenPicker();
    return;
  }
  Handle<UserIconManager> self = manager;
  MessagesPanel::Show(
      "获取权限提示",
      std::string(kDialogIndent) + "选择相册中的图片作为头像,需要读取相册/存储权限！", [self] {
        RequestPermission(Permission::ReadStorage);
        if (self) self->OpenPicker();
      });
}

void UserIconManager::OpenPicker() {
  // The root starts inactive and CloseGallery hides the panel alone, so both have to be switched
  // on.
  object().SetActive(true);
  if (galleryPanel) galleryPanel->SetActive(true);
  FillGallery();
}

void UserIconManager::FillGallery() {
  if (!galleryGrid) return;
  for (Object* old : galleryGrid->children()) world().Destroy(*old);
  const std::vector<std::string> files = GalleryPictures();
  if (galleryEmpty) galleryEmpty->SetActive(files.empty());
  std::vector<std::pair<std::string, Handle<RawImage>>> thumbnails;
  // With 100 files the loop makes cells picture0 to picture39 and ignores the rest.
  for (size_t i = 0; i < files.size() && i < kMaxShown; ++i) {
    Object& cell = ui::Child(*galleryGrid, "picture" + std::to_string(i));
    cell.rect()->sizeDelta = {kThumb, kThumb};
    Image& frame = cell.Add<Image>();
    frame.color = theme::kControl;
    frame.SetRadius(theme::kSmallCorner);
    Button& button = cell.Add<Button>();
    button.targetGraphic = frame;
    Object& shown = ui::Child(cell, "thumb");
    // The inset of 8 on each side leaves 204 of the cell's 220 units for the thumbnail, with the
    // frame visible around it.
    ui::Fill(shown, 8, 8, 8, 8);
    RawImage& thumb = shown.Add<RawImage>();
    // Taps must pass through the thumbnail to the button on the cell.
    thumb.raycastTarget = false;
    const std::string path = files[i];
    Handle<UserIconManager> self = *this;
    // The path is captured by value because the file list ends with this function, long before a
    // click.
    button.onClick.Add([self, path] {
      if (self) self->PickFile(path);
    });
    thumbnails.emplace_back(path, thumb);
  }
  // Stops the loading begun by an earlier opening, so that two routines don't decode at the same
  // time.
  if (thumbnails_) StopRoutine(thumbnails_);
  thumbnails_ = StartRoutine(LoadThumbnails(std::move(thumbnails)));
}

void UserIconManager::PickFile(const std::string& path) {
  if (path.empty()) return;  // the pupil cancelled
  CloseGallery();
  // Shared ownership keeps the pending result alive after this function returns, while the routine
  // waits for it.
  auto pending = std::make_shared<Pending<Picture>>(
      RunInBackground<Picture>([path] { return LoadGalleryPicture(path, kMaxSide); }));
  Handle<UserIconManager> self = *this;
  // The routine takes its data as parameters, which are copied into the coroutine's frame.
  // Captures would live in the temporary lambda, which is gone once this statement ends.
  StartRoutine([](std::shared_ptr<Pending<Picture>> pending, std::string path,
                  Handle<UserIconManager> self) -> Routine {
    co_await pending->Wait();
    if (!self) co_return;
    if (!pending->result()) {
      Log::Warning("Couldn't load texture from {} ({})", path, pending->result().error());
      Messages::Show("这张图片打不开，请换一张");
      co_return;
    }
    auto picture = std::make_shared<const Picture>(std::move(*pending->result()));
    // The crop callback holds its own copy, so it doesn't depend on the manager or on a handler
    // set by a later request.
    auto handler = self->handler_;
    CropImageManager::Instance().CropImage(picture, [handler](Picture cropped) {
      if (handler) handler(std::move(cropped));
    });
  }(pending, path, self));
}

void UserIconManager::CloseGallery() {
  if (galleryPanel) galleryPanel->SetActive(false);
}

void BuildGalleryPicker(Object& root) {
  root.MakeRect();
  Canvas& canvas = root.Add<Canvas>();
  canvas.sortingOrder = kGuideCanvasOrder + 5;
  root.Add<CanvasMatch>();
  auto& manager = root.Add<UserIconManager>();

  Object& panel = ui::Child(root, "galleryPanel");
  ui::Fill(panel);
  Image& shade = panel.Add<Image>();
  shade.color = theme::kShade;
  Image& card = ui::MakePanel(panel, "card");
  ui::Place(card.object(), ui::Anchor::Center, {1240, 900});
  Text& title = ui::MakeLabel(card.object(), "title", "选择一张图片",
                              {.size = theme::kHeadingSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {800, 80}, {theme::kMargin, -32});
  Button& close = ui::MakeButton(card.object(), "btnClose", {.label = "取消"});
  ui::Place(close.object(), ui::Anchor::TopRight, {200, theme::kTouch}, {-theme::kMargin, -24});
  Handle<UserIconManager> self = manager;
  close.onClick.Add([self] {
    if (self) self->CloseGallery();
  });

  Object& view = ui::Child(card.object(), "view");
  ui::Fill(view, theme::kMargin, theme::kMargin, theme::kMargin, 140);
  view.Add<Mask>();
  Image& hit = view.Add<Image>();
  hit.color = Color::Clear();
  auto& scroll = view.Add<ScrollRect>();
  scroll.horizontal = false;
  Object& grid = ui::Child(view, "grid");
  // Anchored to the view's top edge with the pivot there too, so the grid grows downwards as the
  // fitter sets its height. Three rows, for instance, take 3 x 220 + 2 x 24 = 708 units.
  grid.rect()->anchorMin = {0, 1};
  grid.rect()->anchorMax = {1, 1};
  grid.rect()->pivot = {0.5f, 1};
  grid.rect()->sizeDelta = {0, 0};
  auto& layout = grid.Add<GridLayoutGroup>();
  layout.cellSize = {kThumb, kThumb};
  layout.spacing = {24, 24};
  grid.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  scroll.content = grid;

  Text& empty = ui::MakeLabel(card.object(), "galleryEmpty",
                              "图片文件夹里还没有图片。\n把 PNG、JPEG 或 WebP 图片放进“" +
                                  PicturesFolder() + "”后再来选吧。",
                              {.color = theme::kTextSoft, .align = TextAlign::Centre});
  ui::Place(empty.object(), ui::Anchor::Center, {1000, 240});

  manager.galleryPanel = panel;
  manager.galleryGrid = grid;
  manager.galleryEmpty = empty.object();
  root.SetActive(false);
}

void RegisterGalleryPicker(World& world) { world.RegisterTemplate(kTemplate, BuildGalleryPicker); }

}  // namespace geo

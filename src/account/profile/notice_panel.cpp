/*
 * Fetches the home screen's announcements, turns the reply into cards and shows them in a row that
 * scrolls sideways. OnBegin asks the server, CallBack_ImageNotice keeps the parsed list, and
 * SetImageInfos builds the cards and opens the panel if there are any. The list and the two flags
 * are static, so they outlive one panel, and the notice button can rebuild the cards without
 * another request. EventClose ends the showing and hands over to the guide unless the button
 * opened the panel.
 */
#include "account/profile/notice_panel.h"

#include <nlohmann/json.hpp>

#include "account/api/user.h"
#include "account/avatar/avatar_item.h"
#include "account/content/web_image.h"
#include "foundation/kit/rich_text_links.h"
#include "foundation/ui/guide_manager.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace geo {

// Text that is not a JSON object gives ok false and a fixed message. A refusal gives ok false and
// the server's own msg. Success gives ok true, possibly with no notices.
NoticeReply ReadNoticeReply(std::string_view json) {
  NoticeReply reply;
  // With exceptions turned off, bad JSON yields a discarded value, which fails the is_object test
  // below instead of throwing.
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object()) {
    reply.msg = "not a reply";
    return reply;
  }
  auto text = [](const nlohmann::json& item, const char* key) {
    const auto found = item.find(key);
    return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  reply.msg = text(parsed, "msg");
  const auto code = parsed.find("code");
  // Only an integer 0 means success. A missing code, or the string "0", is treated as a refusal.
  if (code == parsed.end() || !code->is_number_integer() || code->get<int>() != 0) return reply;
  reply.ok = true;
  const auto data = parsed.find("data");
  if (data == parsed.end() || !data->is_array()) return reply;
  for (const auto& item : *data) {
    // One malformed entry does not cost the others: non-objects are skipped, and a missing or
    // mistyped field keeps its default, 0 or an empty string.
    if (!item.is_object()) continue;
    ImageNotice notice;
    if (auto id = item.find("id"); id != item.end() && id->is_number_integer()) {
      notice.id = id->get<std::int32_t>();
    }
    notice.title = text(item, "title");
    notice.content = text(item, "content");
    notice.image = text(item, "image");
    notice.click_url = text(item, "click_url");
    reply.notices.push_back(std::move(notice));
  }
  return reply;
}

// ---- a card

void NoticeImageControl::OnCreate() {
  Handle<NoticeImageControl> self = *this;
  if (btnUrl)
    btnUrl->onClick.Add([self] {
      if (self && !self->url.empty()) OpenWebLink(self->url);
    });
}

void NoticeImageControl::SetContent(const std::string& text) {
  if (!descObject) return;
  // An empty description hides its whole strip, so the picture is not covered by a blank bar.
  descObject->SetActive(!text.empty());
  if (descText && !text.empty()) {
    descText->richText = true;
    descText->SetText(AnchorsToLinks(text));
  }
}

void NoticeImageControl::SetOpenUrl(const std::string& link) {
  // Only a web link makes the card a link: a server's text never opens a file or a program.
  url = IsWebLink(link) ? link : std::string();
  if (btnUrl) btnUrl->SetInteractable(!url.empty());
}

// ---- the panel

void NoticePanelController::OnBegin() {
  Handle<NoticePanelController> self = *this;
  // EventClose sets isLoaded, so a home screen built after the pupil has closed the panel does not
  // fetch or pop up again. The guide is hidden here and shown again when the panel closes.
  if (!isLoaded) {
    GuideManager::Instance().Hide();
    User::Instance().GetNotice([self](const std::string& json) {
      if (self) self->CallBack_ImageNotice(json);
    });
  }
  auto bind = [self](Handle<Button>& button, std::function<void(NoticePanelController&)> act) {
    if (button)
      button->onClick.Add([self, act] {
        // The panel can be gone by the time a click or reply arrives, hence the handle instead of
        // a plain this.
        if (self) act(*self);
      });
  };
  bind(btnClose, [](NoticePanelController& p) { p.EventClose(); });
  bind(btnOK, [](NoticePanelController& p) { p.EventClose(); });
  bind(btnNotice, [](NoticePanelController& p) { p.Show(true); });
}

void NoticePanelController::CallBack_ImageNotice(const std::string& json) {
  Log::Info("announcements: {}", json);
  NoticeReply reply = ReadNoticeReply(json);
  if (!reply.ok) {
    Log::Warning("announcements refused: {}", reply.msg);
    return;
  }
  // The list is kept before the cards are built because Show(true) builds them again from it.
  imageList = std::move(reply.notices);
  SetImageInfos(imageList);
}

std::vector<Object*> NoticePanelController::cards() const {
  std::vector<Object*> found;
  if (!imageRoot) return found;
  for (Object* card : imageRoot->children()) {
    // A destroyed card can still be among the children for a while, so those on their way out are
    // left out here.
    if (!card->isDestroying()) found.push_back(card);
  }
  return found;
}

void NoticePanelController::SetImageInfos(const std::vector<ImageNotice>& list) {
  if (!imageRoot || !imageTarget) return;
  for (Object* old : imageRoot->children()) world().Destroy(*old);
  int k = 0;
  for (const ImageNotice& notice : list) {
    Object& card = world().activeScene().Create("card" + std::to_string(k), imageRoot.get());
    // A copy of the template card: built the same way, then filled.
    BuildNoticeCard(card, cardWidth);
    // Cards stand side by side with a gap of 5. At a width of 720 they start at 0, 725 and 1450,
    // and the row below becomes 2175 wide for three cards.
    card.rect()->anchoredPosition = {(cardWidth + 5) * static_cast<float>(k), 0};
    if (auto* picture = card.Find("picture")) {
      auto* image = picture->Get<RawImage>();
      // Until its picture arrives, or without one, the card shows its own colour.
      if (image) image->color = notice.image.empty() ? theme::kControl : Color::White();
      if (image && !notice.image.empty()) WebImage::Set(*image, notice.image);
    }
    card.Awaken();
    if (auto* control = card.Get<NoticeImageControl>()) {
      control->SetContent(notice.content);
      control->SetOpenUrl(notice.click_url);
    }
    card.SetActive(true);
    ++k;
    imageRoot->rect()->sizeDelta.x = (cardWidth + 5) * static_cast<float>(k);
  }
  world().MarkChanged();
  // Any card opens the panel. An empty list leaves it as it was and hides the notice button, as
  // there is nothing for it to show.
  if (k > 0) {
    if (imageView) imageView->SetActive(true);
    ShowPanel();
  } else if (btnNotice) {
    btnNotice->object().SetActive(false);
  }
}

void NoticePanelController::ShowPanel() {
  // Only the first child is switched, not this object, so the controller stays active while its
  // panel is hidden. The avatar component is disabled as long as the panel is up.
  if (object().childCount() > 0) object().child(0).SetActive(true);
  if (avatar) avatar->SetEnabled(false);
}

void NoticePanelController::Show(bool tf) {
  // EventClose reads this flag to tell a showing the pupil asked for from the automatic one, after
  // which the guide follows.
  isButton = tf;
  if (tf) SetImageInfos(imageList);
}

void NoticePanelController::EventClose() {
  if (object().childCount() > 0) object().child(0).SetActive(false);
  isLoaded = true;
  if (avatar) avatar->SetEnabled(true);
  if (!isButton) {
    GuideManager::Instance().Show("Home", false);
  }
}

// ---- scenery

void BuildNoticeCard(Object& card, float width) {
  card.MakeRect();
  card.rect()->anchorMin = card.rect()->anchorMax = {0, 0.5f};
  card.rect()->pivot = {0, 0.5f};
  card.rect()->sizeDelta = {width, 620};
  Image& face = card.Add<Image>();
  face.color = theme::kCard;
  face.SetRadius(theme::kCorner);
  face.borderWidth = theme::kEdge;
  face.borderColor = theme::kCardEdge;
  Button& button = card.Add<Button>();
  button.targetGraphic = face;
  button.pressedScale = 0.98f;
  Object& picture = ui::Child(card, "picture");
  ui::Fill(picture, 12, 12, 12, 12);
  RawImage& shown = picture.Add<RawImage>();
  shown.SetRadius(theme::kCorner - 10);
  shown.color = Color::White();
  // The picture and the description strip ignore touches, so that a tap on them reaches the card's
  // button.
  shown.raycastTarget = false;
  Image& desc =
      ui::MakePanel(card, "descObject",
                    {.color = Color{0.04f, 0.09f, 0.19f, 0.86f}, .edgeWidth = 0, .shadow = false});
  desc.radii = {theme::kCorner - 10, theme::kCorner - 10, 0, 0};
  desc.raycastTarget = false;
  desc.object().rect()->anchorMin = {0, 0};
  desc.object().rect()->anchorMax = {1, 0};
  desc.object().rect()->pivot = {0.5f, 0};
  // The strip is stretched across the card, so -24 means 24 narrower than it: 696 on a card of
  // 720, or 12 free on each side, in line with the picture.
  desc.object().rect()->sizeDelta = {-24, 150};
  desc.object().rect()->anchoredPosition = {0, 12};
  Text& text = ui::MakeLabel(desc.object(), "descText", "", {.maxLines = 3});
  ui::Fill(text.object(), 28, 10, 28, 10);
  text.richText = true;
  text.object().Add<Link_Click_RichText>();
  auto& control = card.Add<NoticeImageControl>();
  control.btnUrl = button;
  control.descObject = desc.object();
  control.descText = text;
}

void BuildNoticePanel(Object& root) {
  root.MakeRect();
  ui::Fill(root);
  auto& controller = root.Add<NoticePanelController>();
  Object& shown = ui::Child(root, "panel");  // the visible part: the first child
  ui::Fill(shown);
  Image& shade = shown.Add<Image>();
  shade.color = theme::kShade;
  Image& card = ui::MakePanel(shown, "card");
  ui::Place(card.object(), ui::Anchor::Center, {1640, 900});
  Text& title = ui::MakeLabel(card.object(), "title", "公告",
                              {.size = theme::kTitleSize, .bold = true, .wrap = false});
  ui::Place(title.object(), ui::Anchor::TopLeft, {600, 90}, {theme::kMargin, -28});
  Button& close =
      ui::MakeButton(card.object(), "btnClose", {.icon = "Icons/x", .kind = ui::ButtonKind::Round});
  ui::Place(close.object(), ui::Anchor::TopRight, {theme::kTouch, theme::kTouch},
            {-theme::kMargin + 12, -28});
  Object& view = ui::Child(card.object(), "imageView");
  ui::Fill(view, theme::kMargin, 170, theme::kMargin, 140);
  view.Add<Mask>();
  Image& hit = view.Add<Image>();
  hit.color = Color::Clear();
  auto& scroll = view.Add<ScrollRect>();
  scroll.vertical = false;
  Object& row = ui::Child(view, "imageRoot");
  row.rect()->anchorMin = {0, 0};
  row.rect()->anchorMax = {0, 1};
  row.rect()->pivot = {0, 0.5f};
  // The row starts with no width; SetImageInfos widens it with each card, and that width is what
  // the scroll view can move through.
  row.rect()->sizeDelta = {0, 0};
  scroll.content = row;
  Object& target = ui::Child(card.object(), "imageTarget");
  // SetImageInfos requires this card to exist but does not clone it: new cards come from
  // BuildNoticeCard as well, so a change of look belongs there.
  BuildNoticeCard(target, controller.cardWidth);
  target.SetActive(false);
  Button& ok = ui::MakeButton(card.object(), "btnOK",
                              {.label = "我知道了", .kind = ui::ButtonKind::Primary});
  ui::Place(ok.object(), ui::Anchor::Bottom, {360, theme::kTouch}, {0, theme::kMargin});
  controller.imageView = view;
  controller.imageRoot = row;
  controller.imageTarget = target;
  controller.btnClose = close;
  controller.btnOK = ok;
  shown.SetActive(false);
}

NoticePanelController& PlaceNoticePanel(Object& parent, Button* noticeButton) {
  Object& root = ui::Child(parent, "NoticePanel");
  BuildNoticePanel(root);
  auto& controller = *root.Get<NoticePanelController>();
  // OnBegin attaches the click handler, so a button assigned after it has run would do nothing.
  // With no button the handle stays empty and is skipped.
  if (noticeButton) controller.btnNotice = *noticeButton;
  return controller;
}

}  // namespace geo

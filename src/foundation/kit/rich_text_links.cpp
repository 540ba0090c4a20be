/*
 * Turns HTML anchors in a text into coloured rich-text links and opens a tapped one in the
 * browser. CheckLink rewrites the component's text through AnchorsToLinks; a later tap goes
 * through OnPointerClick, which asks the text for the link under the pointer and hands it to
 * OpenWebLink. The scheme is tested there, so direct callers meet the same rule as taps.
 */
#include "foundation/kit/rich_text_links.h"

#include <cctype>

#include "platform/base/log.h"
#include "platform/device/opener.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace geo {
namespace {

constexpr std::string_view kAnchor = "<a href=";
constexpr std::string_view kAnchorEnd = "</a>";
constexpr std::string_view kLinkColour = "#00AEFF";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The address of an anchor, without its quotes; the markup's own quote may not appear in it.
std::string CleanAddress(std::string_view raw) {
  std::string address;
  for (char c : raw) {
    if (c != '"' && c != '\'') address += c;
  }
  return address;
}

}  // namespace

bool IsWebLink(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

void OpenWebLink(std::string_view url) {
  if (!IsWebLink(url)) {
    Log::Warning("not a web link, left closed: {}", url);
    return;
  }
  Log::Info("open link {}", url);
  if (auto opened = OpenUrl(url); !opened) Log::Warning("open link failed: {}", opened.error());
}

std::string AnchorsToLinks(std::string_view html) {
  std::string out;
  size_t at = 0;
  while (at < html.size()) {
    const size_t open = html.find(kAnchor, at);
    if (open == std::string_view::npos) break;
    const size_t close = html.find('>', open);
    // An anchor whose tag never closes ends the loop, and the append after it copies the rest
    // unchanged.
    if (close == std::string_view::npos) break;
    out.append(html.substr(at, open - at));
    const std::string address =
        CleanAddress(html.substr(open + kAnchor.size(), close - open - kAnchor.size()));
    out += "<color=" + std::string(kLinkColour) + "><link=\"" + address + "\">";
    at = close + 1;
    const size_t end = html.find(kAnchorEnd, at);
    // Without an end tag the link runs to the end of the text, so the tags written below still
    // balance.
    const size_t stop = end == std::string_view::npos ? html.size() : end;
    out.append(html.substr(at, stop - at));
    out += "</link></color>";
    at = end == std::string_view::npos ? html.size() : end + kAnchorEnd.size();
  }
  out.append(html.substr(std::min(at, html.size())));
  return out;
}

void Link_Click_RichText::OnCreate() {
  text = Get<Text>();
  if (text) text->raycastTarget = true;  // a tap on the text reaches its links
}

void Link_Click_RichText::OnPointerClick(PointerEventData& event) {
  if (!text) return;
  const auto link = text->LinkAt(event.position);
  // A link without "http" is dropped here without the warning OpenWebLink would log.
  if (!link || link->find("http") == std::string::npos) return;
  OpenWebLink(*link);
}

void Link_Click_RichText::CheckLink() {
  if (!text || text->text.find("<a href=") == std::string::npos) return;
  text->richText = true;
  text->SetText(AnchorsToLinks(text->text));
}

}  // namespace geo

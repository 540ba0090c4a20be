/*
 * Turns markup into plain text and a list of byte spans in one pass from left to right. At each
 * '<' ReadTag tries to read a tag: an opening one joins the list of open spans, and a closing one
 * ends the latest open span of its kind. Where no tag can be read, the '<' is kept as text. Spans
 * come out in the order they close, followed by those still open at the end, and a span that
 * covers no text is dropped.
 */
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace geo {
namespace {

constexpr float kMaxSize = 1000;  // pixels; anything larger is surely a typing mistake

struct Tag {
  TextSpan::Kind kind;
  bool closing = false;
  TextSpan value;     // what an opening tag sets
  size_t length = 0;  // bytes of markup
};

// The value after '=', with or without double quotes.
std::optional<std::string_view> TagValue(std::string_view body, std::string_view name) {
  // The size test comes before the index, which would otherwise read past the end of a bare
  // "color".
  if (!body.starts_with(name) || body.size() <= name.size() || body[name.size()] != '=')
    return std::nullopt;
  std::string_view value = body.substr(name.size() + 1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  // A quote still left after the outer pair is gone refuses the tag, as does an empty value, so
  // <link=""> shows as typed.
  if (value.empty() || value.find('"') != std::string_view::npos) return std::nullopt;
  return value;
}

std::optional<TextSpan> OpeningTag(std::string_view body) {
  using Kind = TextSpan::Kind;
  if (body == "b") return TextSpan{.kind = Kind::Bold};
  if (body == "i") return TextSpan{.kind = Kind::Italic};
  if (auto value = TagValue(body, "color")) {
    auto colour = Color::Parse(*value);
    // Whatever else Color::Parse may take, only seven or nine characters pass here, '#' included.
    if (!colour || (value->size() != 7 && value->size() != 9)) return std::nullopt;
    return TextSpan{.kind = Kind::Colour, .colour = *colour};
  }
  if (auto value = TagValue(body, "size")) {
    float size = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), size);
    // The number must use up the whole value, so "12px" is refused. Written as !(size > 0), the
    // test also refuses NaN, which from_chars can read.
    if (error != std::errc{} || end != value->data() + value->size() || !(size > 0) ||
        size > kMaxSize)
      return std::nullopt;
    return TextSpan{.kind = Kind::Size, .size = size};
  }
  if (auto value = TagValue(body, "link")) return TextSpan{.kind = Kind::Link, .link{*value}};
  return std::nullopt;
}

std::optional<TextSpan::Kind> ClosingTag(std::string_view body) {
  using Kind = TextSpan::Kind;
  if (body == "/b") return Kind::Bold;
  if (body == "/i") return Kind::Italic;
  if (body == "/color") return Kind::Colour;
  if (body == "/size") return Kind::Size;
  if (body == "/link") return Kind::Link;
  return std::nullopt;
}

// The tag at the start of markup, which begins with '<'.
std::optional<Tag> ReadTag(std::string_view markup) {
  // The first '>' ends the tag, even between quotes: <link="a>b"> leaves the value "a with a lone
  // quote, which TagValue refuses.
  const size_t close = markup.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view body = markup.substr(1, close - 1);
  if (auto kind = ClosingTag(body)) return Tag{.kind = *kind, .closing = true, .length = close + 1};
  if (auto span = OpeningTag(body))
    return Tag{.kind = span->kind, .value = *span, .length = close + 1};
  return std::nullopt;
}

}  // namespace

RichText ParseRichText(std::string_view markup) {
  RichText result;
  std::vector<TextSpan> open;
  auto finish = [&](TextSpan span) {
    // The end is the text's length at this moment, so a span must be finished before any later
    // text is appended.
    span.end = result.text.size();
    if (span.end > span.begin) result.spans.push_back(std::move(span));
  };
  while (!markup.empty()) {
    const size_t angle = markup.find('<');
    result.text += markup.substr(0, angle);
    if (angle == std::string_view::npos) break;
    markup.remove_prefix(angle);

    std::optional<Tag> tag = ReadTag(markup);
    auto latest = open.rend();
    if (tag && tag->closing) {
      latest = std::find_if(open.rbegin(), open.rend(),
                            [&](const TextSpan& span) { return span.kind == tag->kind; });
      if (latest == open.rend()) tag.reset();  // a stray closing tag shows as typed
    }
    if (!tag) {
      // Only the '<' is used up, so a real tag after it is still found: in "a < <b>x</b>" the
      // first one is text and the <b> still works.
      result.text += '<';
      markup.remove_prefix(1);
      continue;
    }
    if (tag->closing) {
      finish(std::move(*latest));
      // base() of a reverse iterator points one element further on, hence the next. The span may
      // lie in the middle of the list: <b><i>x</b>y</i> gives bold 0..1 and italic 0..2.
      open.erase(std::next(latest).base());
    } else {
      tag->value.begin = result.text.size();
      open.push_back(std::move(tag->value));
    }
    markup.remove_prefix(tag->length);
  }
  for (TextSpan& span : open) finish(std::move(span));
  return result;
}

}  // namespace geo

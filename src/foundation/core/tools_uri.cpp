/*
 * Takes links apart and builds them. A link is normalised, split into scheme, authority and query,
 * and its keys and values are percent-decoded last; course links are then read from that result.
 * Building goes the other way, with ids percent-encoded so that they come through the same
 * parsing.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "foundation/core/tools.h"

namespace geo {
namespace {

// Gives -1 for a character that is no hex digit, which Unescaped uses to tell a broken escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XX" escapes decoded; a broken escape is kept as it stands.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must exist: in "%4" the test fails and the percent sign is copied as text, while
    // "%41" gives 4 * 16 + 1 = 65, "A".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Without the cast, bytes above 127 could reach isalnum as negative numbers, which is
    // undefined.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
  return out;
}

bool IsScheme(std::string_view scheme) {
  return !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme.front())) &&
         std::all_of(scheme.begin(), scheme.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
         });
}

// The host of an authority: without the user part, the port and IPv6 brackets; lower case.
std::string HostOf(std::string_view authority) {
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }
  if (authority.starts_with('[')) {
    // For "[::1]:80" the bracket is found at 4, so three characters from 1 give "::1". Without a
    // closing bracket the count wraps to a huge number and the rest of the text is taken.
    authority = authority.substr(1, authority.find(']') - 1);
  } else {
    authority = authority.substr(0, authority.find(':'));
  }
  std::string host(authority);
  std::transform(host.begin(), host.end(), host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return host;
}

std::map<std::string, std::string> QueryOf(std::string_view query) {
  std::map<std::string, std::string> pairs;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    if (!part.empty()) {
      const size_t equals = part.find('=');
      const std::string_view value =
          equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
      // Decoding comes after the split, so "a=x%26y" stays one pair with the value "x&y".
      pairs.emplace(Unescaped(part.substr(0, equals)), Unescaped(value));  // the first one counts
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return pairs;
}

}  // namespace

Result<Tools::UriInfo> Tools::GetUriInfo(std::string_view uri) {
  std::string text(uri);
  // Runs before the parsing, so a raw backslash in a query value comes out as a slash too, while
  // one written as %5C is decoded later and kept.
  std::replace(text.begin(), text.end(), '\\', '/');
  const size_t marker = text.find("://");
  if (marker == std::string::npos || !IsScheme(std::string_view(text).substr(0, marker))) {
    return Failure{"not a link: \"" + text + "\""};
  }
  const std::string_view rest = std::string_view(text).substr(marker + 3);
  const size_t authority_end = rest.find_first_of("/?#");
  UriInfo info;
  info.host = HostOf(rest.substr(0, authority_end));
  if (const size_t question = rest.find('?'); question != std::string_view::npos) {
    const std::string_view tail = rest.substr(question + 1);
    info.query = QueryOf(tail.substr(0, tail.find('#')));
  }
  return info;
}

Tools::CourseUri Tools::GetCourseUriInfo(std::string_view uri) {
  const Result<UriInfo> info = GetUriInfo(uri);
  // HostOf has made the host lower case, so "COURSE" matches as well; another host or a failed
  // parse gives a default CourseUri.
  if (!info || info->host != "course") return {};
  CourseUri course;
  course.CourseType = CourseType::course;
  if (const auto found = info->query.find("courseId"); found != info->query.end()) {
    course.CourseId = found->second;
  }
  if (const auto found = info->query.find("eventId"); found != info->query.end()) {
    course.EventId = found->second;
  }
  return course;
}

std::string Tools::CreateCourseUri(CourseType type, std::string_view courseId,
                                   std::string_view eventId) {
  return fmt::format("tuvamo://{}?courseId={}&eventId={}", CourseTypeName(type), Escaped(courseId),
                     Escaped(eventId));
}

std::string Tools::CourseTypeName(CourseType type) {
  switch (type) {
    case CourseType::course:
      return "course";
    case CourseType::example:
      return "example";
    case CourseType::mindmap:
      return "mindmap";
  }
  // A value outside the enum becomes its number as text.
  return std::to_string(static_cast<int>(type));
}

}  // namespace geo

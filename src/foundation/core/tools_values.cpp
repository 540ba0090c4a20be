/*
 * Small value conversions: time stamps, colours, file names, angles, rounding, error texts,
 * versions and sizes. The methods keep no state of their own; the time stamps depend on the clock
 * behind WallNow. Unusable input to the colour and version methods yields a fallback instead of a
 * failure.
 */
#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "foundation/core/tools.h"
#include "foundation/core/wall_clock.h"
#include "platform/base/log.h"

namespace geo {
namespace {

// The dotted parts of a version as integers; none when a part is not a whole number.
std::optional<std::vector<long long>> VersionParts(std::string_view version) {
  std::vector<long long> parts;
  while (true) {
    const size_t dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    long long value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // Each test stops another form: "1..2" has an empty part, a number too large for long long
    // sets the error, "1.2b" leaves text after the number, and "-1" is negative.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
      return std::nullopt;
    }
    parts.push_back(value);
    if (dot == std::string_view::npos) return parts;
    version.remove_prefix(dot + 1);
  }
}

float BaseAngle(float degrees, bool turns) {
  degrees = std::fmod(degrees, 360.f);  // keeps the sign
  // fmod leaves a value between -360 and 360, so one turn is enough to bring it into -140 to 220:
  // 270 becomes -90 and -200 becomes 160.
  if (turns && degrees < -140) degrees += 360;
  if (turns && degrees > 220) degrees -= 360;
  return degrees;
}

}  // namespace

std::int64_t Tools::TimestampNow() {
  // Rounds to the nearest second, so 1.6 s counts as 2 and the stamp can be ahead of the clock.
  return std::chrono::round<std::chrono::seconds>(WallNow().time_since_epoch()).count();
}

std::int64_t Tools::TimestampNowMs() {
  return std::chrono::round<std::chrono::milliseconds>(WallNow().time_since_epoch()).count();
}

Color Tools::HtmlStringToColor(std::string_view colorString) {
  if (colorString.find('#') == std::string_view::npos) return Color::White();
  return Color::Parse(colorString).value_or(Color::White());
}

std::string Tools::ColorToHtmlString(Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                     ToByte(color.a));
}

std::string Tools::GetFileNameWithPlatform(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  const size_t slash = fileName.find_last_of("/\\");
  // A dot counts only in the last path part and with text after it: "a.b/c" and "name." both get
  // the prefix.
  const bool has_extension = dot != std::string_view::npos && dot + 1 < fileName.size() &&
                             (slash == std::string_view::npos || dot > slash);
  return has_extension ? std::string(fileName) : "Android/" + std::string(fileName);
}

Vec3 Tools::GetBaseRotate(float x, float y, float z) {
  return {BaseAngle(x, true), BaseAngle(y, true), BaseAngle(z, false)};
}

float Tools::GetFloat_F2(float f) {
  const std::string text = fmt::format("{:.2f}", f);
  // Starts as the input, which from_chars leaves untouched if it cannot read the text.
  float rounded = f;
  std::from_chars(text.data(), text.data() + text.size(), rounded);
  return rounded;
}

Vec3 Tools::GetVector3_F2(Vec3 v) { return {GetFloat_F2(v.x), GetFloat_F2(v.y), GetFloat_F2(v.z)}; }

std::string Tools::Msg_WebError(std::string_view error) {
  if (error.find("timeout") != std::string_view::npos) return "网络连接超时";
  if (error.find("416") != std::string_view::npos) return "文件下载错误";
  return "网络连接失败";
}

bool Tools::AppVersionCompare(std::string_view version, std::string_view compareVersion) {
  const auto mine = VersionParts(version), other = VersionParts(compareVersion);
  if (!mine || !other) {
    Log::Warning("cannot compare the versions \"{}\" and \"{}\"", version, compareVersion);
    return false;
  }
  const size_t count = std::max(mine->size(), other->size());
  for (size_t i = 0; i < count; ++i) {
    // Missing parts count as 0, so "1.2" equals "1.2.0"; parts compare as numbers, so "1.9" is
    // older than "1.10".
    const long long a = i < mine->size() ? (*mine)[i] : 0;
    const long long b = i < other->size() ? (*other)[i] : 0;
    if (a != b) return a < b;
  }
  return false;
}

std::string Tools::GetFileSize(std::int64_t fileSize) {
  constexpr double kKilo = 1024, kMega = kKilo * 1024, kGiga = kMega * 1024;
  const auto size = static_cast<double>(fileSize);
  // The limits are exclusive: exactly 1024 * 1024 bytes still shows as "1024.00KB".
  if (size > kGiga) return fmt::format("{:.2f}GB", size / kGiga);
  if (size > kMega) return fmt::format("{:.2f}MB", size / kMega);
  return fmt::format("{:.2f}KB", size / kKilo);
}

}  // namespace geo

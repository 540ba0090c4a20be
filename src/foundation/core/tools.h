#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/motion/tween.h"
#include "platform/picture/picture.h"

namespace geo {

class Object;

// The system's small helpers. No state; any thread may call the hash, cipher and text helpers.
// The helpers that steer scenes or tweens belong to the scene engine.
struct Tools {
  enum class CourseType : std::int32_t { course = 0, example = 1, mindmap = 2 };

  // What a course link names. Empty when the link is not about a course.
  struct CourseUri {
    Tools::CourseType CourseType = CourseType::course;
    std::string CourseId;
    std::string EventId;
  };

  // A link's host (lower case) and its query as key=value pairs, with percent escapes decoded.
  struct UriInfo {
    std::string host;
    std::map<std::string, std::string> query;
  };

  using Dictionary = std::map<std::string, std::string>;  // sorted by key, byte by byte
  using Bytes = std::vector<std::uint8_t>;

  // Time, from the wall clock (wall_clock.h), rounded to the nearest unit with halves to even.
  static std::int64_t TimestampNow();    // Unix seconds
  static std::int64_t TimestampNowMs();  // Unix milliseconds

  // Colours. Text without "#", or that does not parse, gives opaque white.
  static Color HtmlStringToColor(std::string_view colorString);
  static std::string ColorToHtmlString(Color color);  // "#RRGGBBAA", upper case

  // Numbers and names.
  static std::string GetFileNameWithPlatform(
      std::string_view fileName);  // "Android/" + a bare name
  // Each angle modulo 360 keeping its sign; then x and y below -140 gain 360, above 220 lose 360.
  static Vec3 GetBaseRotate(float x, float y, float z);
  static float GetFloat_F2(float f);  // rounded to two decimals
  static Vec3 GetVector3_F2(Vec3 v);
  static std::string Msg_WebError(std::string_view error);  // the pupil's words for an error
  // True when version is lower than compareVersion, comparing the dotted parts as integers; a
  // missing part counts as 0. Text that is not such a version never counts as lower (logged).
  static bool AppVersionCompare(std::string_view version, std::string_view compareVersion);
  static std::string GetFileSize(std::int64_t fileSize);  // "1.50MB"; KB, MB or GB

  // The MD5 of a file as 32 lower-case hexadecimal digits; none, logged, when it cannot be read.
  static std::optional<std::string> MD5File(const std::string& filename);
  static std::string MD5(std::string_view bytes);
  static std::string MD5Str(std::string_view text);      // of the text trimmed of white space
  static std::string MD5Encrypt(std::string_view text);  // the same as MD5Str
  static std::string MD5FileNameEncrypt(std::string_view text);  // "$md" + MD5Str

  // DES-CBC with PKCS#7; key and IV are the UTF-16LE bytes of the user record's key text.
  // The text forms take UTF-8, encrypt its UTF-16LE form and give Base64, and back.
  static Result<std::string> Encrypt(std::string_view text);
  static Result<std::string> Decrypt(std::string_view base64);
  static Result<Bytes> Encrypt(const Bytes& bytes);
  static Result<Bytes> Decrypt(const Bytes& bytes);

  // ASCII text to Base64 and back; other characters become "?".
  static std::string Base64DEncrypt(std::string_view text);
  static Result<std::string> Base64Decrypt(std::string_view base64);

  // RSA with PKCS#1 v1.5, with the key pair of the named container in the persistent-data folder
  // (the built-in container when the name is empty); UTF-8 in, Base64 out, and back.
  static Result<std::string> RSAEncrypt(std::string_view text,
                                        std::string_view KeyContainerName = {});
  static Result<std::string> RSADecrypt(std::string_view base64,
                                        std::string_view KeyContainerName = {});

  // AES-128-CBC with PKCS#7. key: the first 16 UTF-8 bytes of the key text, zero-filled; the
  // built-in key when none is given. UTF-8 in, Base64 out, and back.
  static Result<std::string> AESEncrypt(std::string_view text);
  static Result<std::string> AESEncrypt(std::string_view text, std::string_view key);
  static Result<std::string> AESDecrypt(std::string_view base64);
  static Result<std::string> AESDecrypt(std::string_view base64, std::string_view key);

  // Lower-case hexadecimal. A dictionary is joined as key=value pairs with "&", sorted by key.
  static std::string SHA1(std::string_view text);
  static std::string SHA1(const Dictionary& entries);
  static std::string HMACSHA1(std::string_view text, std::string_view key);
  static std::string HMACSHA1(const Dictionary& entries, std::string_view key);

  // Links. Backslashes count as "/". A text without "scheme://" is refused.
  static Result<UriInfo> GetUriInfo(std::string_view uri);
  static CourseUri GetCourseUriInfo(std::string_view uri);
  // "tuvamo://<type>?courseId=<id>&eventId=<id>", the ids percent-escaped where they need it.
  static std::string CreateCourseUri(CourseType type, std::string_view courseId,
                                     std::string_view eventId);
  static std::string CourseTypeName(CourseType type);

  // The battery's charge as "57%"; "100%" when the machine has no battery or does not say.
  static std::string GetBattery();

  // A PNG or JPEG picture; a decoding error is logged and a blank 256 x 256 picture comes back.
  static Picture GetIcon(std::string_view base64);
  static Picture GetIconByte(std::string_view bytes);

  // Runs the action (when given) once a tween of `time` seconds of scaled time completes: at the
  // next tween update when time is 0 or less. It makes no scene object and survives scene
  // changes; killing the returned tween cancels the action.
  static Tween DelayInvoke(std::function<void()> eventName, float time);
  // Logs "触发UI:{0}上的事件" with the object's name and delivers a pointer click to it.
  static void InvokeUIEvent(Object& obj);
  // A new picture of the target size: pixel (x, y) samples the source bilinearly at
  // (x / targetWidth, y / targetHeight), so a copy at the same size samples pixel corners.
  static Picture ScaleTexture(const Picture& source, int targetWidth, int targetHeight);
  // Runs the callback when the machine is on a local network (Wi-Fi or wired), else logs.
  static void CheckIsWIFI(const std::function<void()>& callback);
  // Whether the API server answers within 3 s: logs "网络连接信号正常" and gives true when it
  // does, "网络连接无信号" when it stays silent, "网络连接信号异常" and the reason on an error.
  // Blocks for up to 3 s: call it off the frame loop.
  static bool PingNetwork();
  // Starts another installed program by its desktop name; false when there is none.
  static bool LaunchApp(std::string_view pkgName);
};

}  // namespace geo

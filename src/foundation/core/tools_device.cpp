#include <filesystem>
#include <fstream>

#include "foundation/core/build_settings.h"
#include "foundation/core/tools.h"
#include "platform/base/cipher.h"
#include "platform/base/digest.h"
#include "platform/base/log.h"
#include "platform/storage/folders.h"

// The helpers that lean on the machine: its key store, its battery, its picture decoder.
namespace geo {
namespace {

KeyContainer Container(std::string_view name) {
  return {GetFolders().persistent_data,
          name.empty() ? Settings().rsa_container : std::string(name)};
}

constexpr int kIconSize = 256;  // pixels a side of the picture that a failed decode leaves

}  // namespace

Result<std::string> Tools::RSAEncrypt(std::string_view text, std::string_view KeyContainerName) {
  Result<std::string> cipher = RsaEncrypt(text, Container(KeyContainerName));
  if (!cipher) return cipher;
  return Base64Encode(*cipher);
}

Result<std::string> Tools::RSADecrypt(std::string_view base64, std::string_view KeyContainerName) {
  Result<std::string> cipher = Base64Decode(base64);
  if (!cipher) return cipher;
  return RsaDecrypt(*cipher, Container(KeyContainerName));
}

// Linux lists each power source under /sys/class/power_supply; a battery's "capacity" is its
// charge in percent.
std::string Tools::GetBattery() {
  namespace fs = std::filesystem;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/sys/class/power_supply", error)) {
    std::string type;
    std::ifstream(entry.path() / "type") >> type;
    if (type != "Battery") continue;
    int percent = -1;
    std::ifstream(entry.path() / "capacity") >> percent;
    if (percent >= 0 && percent <= 100) return std::to_string(percent) + "%";
  }
  return "100%";
}

Picture Tools::GetIcon(std::string_view base64) {
  Result<std::string> bytes = Base64Decode(base64);
  if (!bytes) {
    Log::Error("GetIcon: {}", bytes.error());
    return Picture(kIconSize, kIconSize);
  }
  return GetIconByte(*bytes);
}

Picture Tools::GetIconByte(std::string_view bytes) {
  Result<Picture> picture = DecodePicture(bytes);
  if (!picture) {
    Log::Error("GetIcon: {}", picture.error());
    return Picture(kIconSize, kIconSize);
  }
  return std::move(*picture);
}

}  // namespace geo

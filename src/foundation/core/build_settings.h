#pragma once

#include <array>
#include <string>

namespace geo {

// The values that a build bakes in: server addresses, built-in keys, store names. Each has a
// default here; the app may replace them once at start, before the first scene (from its options
// or its settings file), and tests may replace them freely. Main thread. Keys are never logged.
struct BuildSettings {
  // Scheme and host of the account API, without a trailing slash. The app's --api puts its URL
  // into both, so that either configuration reaches the server it was told of.
  std::string release_api = "http://127.0.0.1:8080";
  std::string test_api = "http://127.0.0.1:8081";

  // Scheme and host of the content host (bundles, pictures, packages), without a trailing slash;
  // the app's --content replaces it.
  std::string content_host = "http://127.0.0.1:8080";

  // The quiz server: its host name (the latency label pings the same host) and its port. The
  // app's --quiz HOST[:PORT] replaces them.
  std::string quiz_host = "127.0.0.1";
  int quiz_port = 2022;

  // The application's version, as the account API is told it at login.
  std::string app_version = "1.0.0";

  // 4 characters: their UTF-16LE bytes are the DES key and IV of the user record. Records already
  // on devices were written with this default, so changing it makes them unreadable.
  std::string user_record_key = "Wepf";

  // The helpers' AES-128 key and IV: the first 16 UTF-8 bytes of each, zero-filled.
  std::string aes_key = "GeoCourse#AesKey";
  std::string aes_iv = "gc-iv-0123456789";

  // The RSA key container that the helpers use when they are given none: 10 characters.
  std::string rsa_container = "GeoCourseK";

  // The analytics service's application key (24 hexadecimal digits), and the preference key whose
  // presence lets the service start at launch.
  std::string analytics_app_key = "5e8f2a61c4b0d3974a1f6c2e";
  std::string analytics_start_key = "AnalyticsAgreed";

  // The channel ids of the fourteen store channels, by number; see StoreChannel. Number 8 is the
  // generic Android store.
  std::array<std::string, 14> store_channel_names = {
      "OfficialSite", "HuaweiStore",  "XiaomiStore", "OppoStore",    "VivoStore",
      "TencentStore", "BaiduStore",   "QihooStore",  "AndroidStore", "MeizuStore",
      "LenovoStore",  "SamsungStore", "HonorStore",  "SchoolTablet"};

  // The password of downloaded course archives; empty when they are not encrypted.
  std::string archive_password;
  // The password that the video archives are packed with: 10 characters.
  std::string video_archive_password = "GeoMovie#7";
};

// The one set of settings of the process.
BuildSettings& Settings();

}  // namespace geo

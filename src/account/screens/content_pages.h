#pragma once

#include <string_view>

namespace geo {

// The content host's pages that the account screens open.
struct ContentPage {
  static constexpr const char* Agreement = "/html/gavo-kuzo/xieyi/agreement.html";
  static constexpr const char* Privacy = "/html/gavo-kuzo/xieyi/privacy.html";
  static constexpr const char* LogOutIndex = "/html/gavo-kuzo/xieyi/logOutIndex.html";
  static constexpr const char* Help = "/html/gavo-kuzo/help/index.html";
};

// Opens a page of the content host (a build setting) in the desktop's browser. Only http and
// https addresses are opened; anything else is logged and dropped.
void OpenContentPage(std::string_view page);

}  // namespace geo

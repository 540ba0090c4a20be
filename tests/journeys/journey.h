#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/app.h"
#include "drive/driver.h"
#include "support/scratch_folders.h"

namespace geo {

// The real app, headless, on the baked content, with a data folder of its own; driven as a pupil
// drives it. Shots go to $GEOCOURSE_SHOTS when it is set.
class Journey : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the app with the size and the options given; fails the test when it can't.
  void Open(std::string size = "1920x1080");
  // The driver's answer, which must be ok.
  void Do(const std::string& command);
  // The driver's answer to a command that must fail, and its error text.
  std::string Fails(const std::string& command);
  // Saves a picture of the screen under the name, when shots are wanted.
  void Shot(const std::string& name);
  // The web page engine paints in real time, beside the driver's quick frames: steps until the
  // open page's picture shows the course's deep blue, for at most 15 real seconds.
  bool UntilPagePainted();

  AppSettings settings;
  std::unique_ptr<App> app;
  std::unique_ptr<Driver> driver;
  std::unique_ptr<testing::ScratchFolders> scratch;
};

}  // namespace geo

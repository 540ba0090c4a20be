/*
 * Checks how a resource name without an extension leads to a file under assets/Resources, and how
 * loading text differs from loading bytes.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include "support/scratch_folders.h"

namespace geo {
namespace {

using testing::ScratchFolders;

TEST(Resources, ProbesTheExtensionsInOrder) {
  ScratchFolders scratch;
  // Guide, Globe and Click exist with several extensions, so the result shows which wins: .json
  // over .txt, .webp over .bin, .wav over .mp3 and .ogg.
  for (const char* file :
       {"Text/Guide.txt", "Text/Guide.json", "Art/Globe.bin", "Art/Globe.webp", "Audios/Click.mp3",
        "Audios/Click.ogg", "Audios/Click.wav", "Art/Folder.png/inside.txt", "Plain.dat"}) {
    scratch.Put(std::string("assets/Resources/") + file, file);
  }
  // A real file just outside Resources, so the names with ".." fail for leading out and not for
  // finding nothing there.
  scratch.Put("assets/outside.json", "");

  // Plain.dat exists as well, yet "Plain" finds nothing, as its extension is not among those
  // tried.
  const struct {
    const char* name;
    const char* found;  // under Resources/, or null
  } cases[] = {
      {"Text/Guide", "Text/Guide.json"},
      {"Art/Globe", "Art/Globe.webp"},
      {"Audios/Click", "Audios/Click.wav"},
      {"Art/Folder", nullptr},  // a folder, not a file
      {"Plain", nullptr},
      {"Text/Missing", nullptr},
      {"../outside", nullptr},
      {"Text/../../outside", nullptr},
      {"/etc/hostname", nullptr},
      {"", nullptr},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto found = FindResource(test.name);
    if (test.found) {
      EXPECT_EQ(found, scratch.Path(std::string("assets/Resources/") + test.found));
    } else {
      EXPECT_EQ(found, std::nullopt);
    }
  }
}

TEST(Resources, TextLosesItsByteOrderMarkAndBytesKeepIt) {
  ScratchFolders scratch;
  // Left in the text, the three bytes in front would become an invisible first character.
  scratch.Put("assets/Resources/Text/Tips.txt", "\xEF\xBB\xBF地球");

  EXPECT_EQ(LoadResourceText("Text/Tips"), "地球");
  EXPECT_EQ(LoadResourceBytes("Text/Tips"), "\xEF\xBB\xBF地球");
  EXPECT_EQ(LoadResourceText("Text/None"), std::nullopt);
}

}  // namespace
}  // namespace geo

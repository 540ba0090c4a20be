#pragma once

#include <string>

#include "platform/scene/component.h"

namespace geo {

// Unpacks a downloaded video archive beside itself, one entry per frame, so that the frames go
// on while it works: the copying runs on the ZIP service's threads. Its lines go to the log,
// which the on-screen debug console shows.
class UnZipFileHelper : public Component {
 public:
  int indicatorStep = 1;  // entries unpacked between waits for the end of a frame

  // Unpacks <persistent data>/data/<movieName>, encrypted with the video archive password, into
  // that folder, replacing files that are there, and deletes the archive once every entry is
  // out. An entry leading outside the folder, or any other fault, ends it with "UnZip Error" and
  // keeps the archive for another attempt. Hiding or destroying the component stops it.
  void DecompressFileTest(const std::string& movieName);

  bool busy() const { return busy_; }

 protected:
  void OnHidden() override { busy_ = false; }  // its routine, and with it the unpack, ends

 private:
  Routine Decompress(std::string archive);
  bool busy_ = false;
};

}  // namespace geo

#pragma once

#include <string>
#include <vector>

namespace geo::bake {

struct Note {
  double beat = 0, beats = 1;  // start and length, in quarter notes
  int key = 60;                // MIDI key, 60 = middle C
  int velocity = 64;           // 1..127
  int channel = 0;             // 0..15
};

struct Song {
  double tempo = 80;                          // quarter notes a minute
  std::vector<std::pair<int, int>> programs;  // channel → General MIDI program, 0-based
  std::vector<Note> notes;
};

// A standard MIDI file of one track.
std::string MidiBytes(const Song& song);

}  // namespace geo::bake

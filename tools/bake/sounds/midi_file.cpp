/*
 * Turns a Song into the bytes of a MIDI file. Tempo, programs and notes become events at absolute
 * ticks, which are sorted and then written with the gap from one to the next, so the sort must
 * come first to keep gaps from being negative. The track is built before the header because the
 * header of its chunk states its length.
 */
#include "bake/sounds/midi_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace geo::bake {
namespace {

constexpr int kTicks = 480;  // a quarter note

struct Event {
  long tick;
  int order;  // note-offs before note-ons at the same tick
  std::string bytes;
  size_t sequence = 0;  // keeps events of the same tick and order as they were added
};

void PutBig(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i) & 255);
}

// Collects seven bits at a time from the low end, then writes the groups in reverse with the top
// bit set on all but the last: 480 becomes 0x83 0x60.
void PutVariable(std::string& out, std::uint32_t value) {
  char groups[5];
  int count = 0;
  do {
    groups[count++] = static_cast<char>(value & 0x7f);
    value >>= 7;
  } while (value);
  while (count--) out += static_cast<char>(groups[count] | (count ? 0x80 : 0));
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out += static_cast<char>(v);
  return out;
}

}  // namespace

std::string MidiBytes(const Song& song) {
  std::vector<Event> events;
  // Microseconds for a quarter note: a tempo of 80 gives 750000, stored in three bytes as 0B 71
  // B0.
  const auto microseconds = static_cast<std::uint32_t>(60e6 / song.tempo);
  events.push_back({0, 0,
                    Bytes({0xff, 0x51, 3, int(microseconds >> 16 & 255),
                           int(microseconds >> 8 & 255), int(microseconds & 255)})});
  for (const auto& [channel, program] : song.programs) {
    events.push_back({0, 0, Bytes({0xc0 | channel, program})});
  }
  for (const auto& note : song.notes) {
    const long on = std::lround(note.beat * kTicks),
               off = std::lround((note.beat + note.beats) * kTicks);
    // With 2 for on and 1 for off, a key repeated without a gap is released before it is struck
    // again.
    events.push_back({on, 2, Bytes({0x90 | note.channel, note.key, note.velocity})});
    events.push_back({off, 1, Bytes({0x80 | note.channel, note.key, 0})});
  }
  // std::sort does not keep equal elements in place, so the position of insertion settles ties.
  for (size_t i = 0; i < events.size(); ++i) events[i].sequence = i;
  std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return std::tie(a.tick, a.order, a.sequence) < std::tie(b.tick, b.order, b.sequence);
  });

  std::string track;
  long last = 0;
  for (const auto& event : events) {
    PutVariable(track, static_cast<std::uint32_t>(event.tick - last));
    track += event.bytes;
    last = event.tick;
  }
  track += Bytes({0, 0xff, 0x2f, 0});

  std::string file = "MThd";
  PutBig(file, 6, 4);
  PutBig(file, 0, 2);  // one track
  PutBig(file, 1, 2);
  PutBig(file, kTicks, 2);
  file += "MTrk";
  PutBig(file, static_cast<std::uint32_t>(track.size()), 4);
  return file + track;
}

}  // namespace geo::bake

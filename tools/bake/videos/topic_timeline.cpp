/*
 * Places a topic's spoken sentences on a time axis so that the video's fixed stops fall in
 * silence, then checks the outcome. The scenes are handled in stretches, each ending at a stop or
 * at the end of the topic, and a stretch that leads to a stop is fitted to it by widening the
 * pauses, not by altering the speech. Narration that is too long or too short for its stop is
 * refused with the number of seconds it is off. The check works from the finished timeline and the
 * player's own list of stops, so it also catches scenes marked with different stops.
 */
#include "bake/videos/topic_timeline.h"

#include <algorithm>
#include <cstdio>

namespace geo::bake {
namespace {

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", s);
  return text;
}

// The scenes of one stretch: from `first` up to and including `last`.
double SpokenIn(const std::vector<TimedScene>& scenes, size_t first, size_t last) {
  double total = 0;
  for (size_t s = first; s <= last; ++s) {
    for (double seconds : scenes[s].spoken) total += seconds;
  }
  return total;
}

size_t SentencesIn(const std::vector<TimedScene>& scenes, size_t first, size_t last) {
  size_t count = 0;
  for (size_t s = first; s <= last; ++s) count += scenes[s].spoken.size();
  return count;
}

}  // namespace

// `t` is the moment the next sentence starts, and a negative pause means the scene has no stop.
// `spans` and `scene_of` grow together, one entry a sentence, while `scene_starts` gets one entry
// a scene.
Result<Timeline> LayOutTopic(const std::vector<TimedScene>& scenes, const TimelineRules& rules) {
  Timeline timeline;
  double t = rules.lead_in;
  size_t first = 0;
  int last_stop = -1;
  for (size_t s = 0; s < scenes.size(); ++s) {
    // Later steps rely on this: with no sentences, the unsigned `sentences - 1` would wrap round,
    // and a silent scene would get no entry in `scene_starts`, shifting the index of those after
    // it.
    if (scenes[s].spoken.empty()) return Failure{"scene " + std::to_string(s) + " says nothing"};
  }
  while (first < scenes.size()) {
    // The stretch runs to the next scene with a stop, or to the end.
    size_t last = first;
    while (last + 1 < scenes.size() && scenes[last].pause < 0) ++last;
    const int stop = scenes[last].pause;
    const size_t sentences = SentencesIn(scenes, first, last);
    const double natural = SpokenIn(scenes, first, last) + rules.gap * (sentences - 1);
    double added = 0;
    if (stop >= 0) {
      if (stop <= last_stop) return Failure{"the stops must rise"};
      // Say t is 10, the stop 30 and before_stop 1, so the room is 19 s. Three sentences of 15 s
      // in all with gaps of 0.5 need 16 s, and the spare 3 s widen the two gaps by 1.5 each.
      const double room = stop - rules.before_stop - t;
      if (natural > room) {
        return Failure{"the narration before the stop at " + std::to_string(stop) + " s is " +
                       Seconds(natural - room) + " too long"};
      }
      added = sentences > 1 ? (room - natural) / (sentences - 1) : 0;
      // A lone sentence has no gap to widen, so its whole spare time is held to the limit and, if
      // accepted, is spent as silence before it.
      if (added > rules.most_added || (sentences == 1 && room - natural > rules.most_added)) {
        return Failure{
            "the narration before the stop at " + std::to_string(stop) + " s is " +
            Seconds(room - natural - rules.most_added * std::max<size_t>(sentences - 1, 1)) +
            " too short"};
      }
      if (sentences == 1) t += room - natural;
    }
    for (size_t s = first; s <= last; ++s) {
      for (size_t i = 0; i < scenes[s].spoken.size(); ++i) {
        if (i == 0) {
          double previous_end = timeline.spans.empty() ? 0 : timeline.spans.back().second;
          double start = timeline.spans.empty() ? 0 : (previous_end + t) / 2;
          // The usual cut, midway between two sentences, could fall within the stop's own second:
          // a sentence ending at 29 and the next at 32 would cut at 30.5 for a stop at 30.
          // Starting 1.2 s after the stop keeps the old scene up throughout.
          if (s == first && last_stop >= 0) start = last_stop + 1 + 0.2;
          timeline.scene_starts.push_back(start);
        }
        timeline.spans.emplace_back(t, t + scenes[s].spoken[i]);
        timeline.scene_of.push_back(static_cast<int>(s));
        t += scenes[s].spoken[i] + rules.gap + added;
      }
    }
    // The loop adds a gap after every sentence, the last included, so one is taken back.
    t -= rules.gap + added;  // after the stretch's last sentence
    if (stop >= 0) {
      last_stop = stop;
      t = stop + rules.after_stop;
    } else {
      t += rules.gap;
    }
    first = last + 1;
  }
  const double spoken_end = timeline.spans.empty() ? 0 : timeline.spans.back().second;
  timeline.length =
      std::max(spoken_end + rules.tail, last_stop >= 0 ? last_stop + rules.after_last_stop : 0.0);
  return timeline;
}

// Compares count and order as well as values, so a stop that is missing, extra or out of place
// fails.
Result<> CheckStops(const std::vector<TimedScene>& scenes, const std::vector<PausePoint>& stops) {
  std::vector<int> marked;
  for (const TimedScene& scene : scenes) {
    if (scene.pause >= 0) marked.push_back(scene.pause);
  }
  std::vector<int> wanted;
  for (const PausePoint& stop : stops) wanted.push_back(stop.second);
  if (marked == wanted) return {};
  std::string list;
  for (int second : wanted) list += (list.empty() ? "" : ", ") + std::to_string(second);
  return Failure{"the scenes' stops must be the player's: " + list};
}

Result<> CheckTopicTimeline(const Timeline& timeline, const std::vector<TimedScene>& scenes,
                            const std::vector<PausePoint>& stops, const TimelineRules& rules) {
  if (auto same = CheckStops(scenes, stops); !same) return same;
  // The last scene to have started by t; a start exactly at t counts as begun.
  auto scene_at = [&](double t) {
    size_t scene = 0;
    while (scene + 1 < timeline.scene_starts.size() && timeline.scene_starts[scene + 1] <= t)
      ++scene;
    return scene;
  };
  for (const PausePoint& stop : stops) {
    const std::string where = "the stop at " + std::to_string(stop.second) + " s";
    const double from = stop.second, to = stop.second + 1.0;
    for (size_t i = 0; i < timeline.spans.size(); ++i) {
      auto [start, end] = timeline.spans[i];
      // Touching is allowed: for a stop at 30, a sentence may end at exactly 30 or start at
      // exactly 31.
      if (start < to && end > from) return Failure{where + " falls inside a sentence"};
    }
    const size_t scene = scene_at(from);
    // The millisecond taken off lets the next scene start exactly when the stop's second is over.
    if (scene_at(to - 1e-3) != scene || scenes[scene].pause != stop.second)
      return Failure{where + " falls in the wrong scene"};
    // The last sentence before the stop is that scene's last, and it asks the pupil to try.
    int before = -1;
    for (size_t i = 0; i < timeline.spans.size(); ++i) {
      if (timeline.spans[i].second <= from) before = static_cast<int>(i);
    }
    const bool last_of_scene = before >= 0 &&
                               timeline.scene_of[before] == static_cast<int>(scene) &&
                               (before + 1 == static_cast<int>(timeline.spans.size()) ||
                                timeline.scene_of[before + 1] != static_cast<int>(scene));
    if (!last_of_scene) return Failure{where + " does not follow its scene's last sentence"};
    if (scenes[scene].last_line.find("试一试") == std::string::npos)
      return Failure{where + " follows a sentence that does not ask the pupil to try (试一试)"};
  }
  std::string long_scenes;
  // The last scene runs to the end of the video. Overlong scenes are collected and reported
  // together, unlike the checks above, which return at the first fault.
  for (size_t s = 0; s < timeline.scene_starts.size(); ++s) {
    double end =
        s + 1 < timeline.scene_starts.size() ? timeline.scene_starts[s + 1] : timeline.length;
    if (end - timeline.scene_starts[s] > rules.longest_scene) {
      long_scenes += (long_scenes.empty() ? "scene " : ", scene ") + std::to_string(s) +
                     " shows for " + Seconds(end - timeline.scene_starts[s]);
    }
  }
  if (!long_scenes.empty())
    return Failure{long_scenes + ", longer than " + Seconds(rules.longest_scene)};
  if (!stops.empty() && timeline.length < stops.back().second + 20.0)
    return Failure{"the video ends less than 20 s after its last stop"};
  return {};
}

}  // namespace geo::bake

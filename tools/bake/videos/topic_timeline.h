#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/result.h"

// When each sentence of a topic video is spoken and each scene shown. The player stops a topic
// video at fixed whole seconds, and the sentence just before each stop asks the pupil to try
// what the player then shows: so the narration up to a stop is spread to end shortly before it,
// the stop's scene holds its picture through that second, and the talk resumes after it.
namespace geo::bake {

// Where the player stops in one video, in whole seconds from its start (it stops in the first
// frame of that second).
struct PausePoint {
  int second = 0;
};

struct TimedScene {
  std::vector<double> spoken;  // each sentence's length in seconds
  int pause = -1;              // the stop this scene leads up to, or -1
  std::string last_line;       // its last sentence, which invites the pupil at a stop
};

struct Timeline {
  std::vector<std::pair<double, double>> spans;  // each sentence's start and end, seconds
  std::vector<int> scene_of;                     // each sentence's scene
  std::vector<double> scene_starts;              // scene i shows until scene i + 1 starts
  double length = 0;                             // seconds
};

// Seconds that the layout keeps: silence before the first sentence, between sentences, before
// a stop and after it, the longest silence it may add between two sentences, and the least
// video after the last stop.
struct TimelineRules {
  double lead_in = 1.0, gap = 0.6, before_stop = 0.6, after_stop = 1.6;
  double most_added = 4.0, after_last_stop = 21.0, tail = 2.0;
  double longest_scene = 40.0;  // a new picture at least this often
};

// Lays the scenes out; fails when the narration before a stop is too long to end before it,
// or so short that the silence spread over it would pass `most_added` a gap.
Result<Timeline> LayOutTopic(const std::vector<TimedScene>& scenes,
                             const TimelineRules& rules = {});

// The scenes lead up to exactly the player's stops, in order; else names them.
Result<> CheckStops(const std::vector<TimedScene>& scenes, const std::vector<PausePoint>& stops);

// Checks a laid-out video against the player's stops: each stop falls between sentences, in
// the scene that leads up to it, right after that scene's last sentence, which asks the pupil to
// try; no scene shows longer than the rules allow; the video runs 20 s past its last stop.
// Fails naming the first fault.
Result<> CheckTopicTimeline(const Timeline& timeline, const std::vector<TimedScene>& scenes,
                            const std::vector<PausePoint>& stops, const TimelineRules& rules = {});

}  // namespace geo::bake

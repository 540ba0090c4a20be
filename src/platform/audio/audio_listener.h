#pragma once

namespace geo {

// The ears of the running world: one pause and one volume over every sound it plays. Lessons
// pause it with the lesson; the settings panel sets its volume.
namespace AudioListener {

// A paused listener holds every source where it is, one-shots too, until it resumes.
bool pause();
void SetPause(bool paused);
// 0..1, over every source's own volume.
float volume();
void SetVolume(float volume);

}  // namespace AudioListener
}  // namespace geo

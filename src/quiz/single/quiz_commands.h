#pragma once

#include <string>

#include "foundation/framework/architecture.h"

// The quiz's steps: each command but the pass wraps its fields into the event of the same
// meaning; the pass records the answer in the model first.
namespace geo {

struct SingelQASelectCourseEvent {
  std::string tag;
  int id = 0;
};
struct StartSingelQAEvent {
  std::string tag;
};
struct SingelQAStartQuestionEvent {
  std::string tag;  // never set
};
struct SingelQAPassQuestionEvent {
  bool IsCorrect = false;
};
struct SingelQACompleteEvent {
  std::string tag;
};
struct SingelQALookEvent {};
struct SingelQARestartEvent {};
struct SingelQABackCourseEvent {};
struct SingelQABackMenuEvent {};
struct PlayVideoEvent {
  std::string course_tag, point_tag, title;
};
struct OpenQuestionEvent {
  int index = 0;
};
struct CloseQuestionEvent {
  int index = 0;
};

class SingelQASelectCourseCommand : public Framework::AbstractCommand {
 public:
  std::string tag;
  int id = 0;

 protected:
  void OnExecute() override { SendEvent(SingelQASelectCourseEvent{tag, id}); }
};

class SingelQAStartCommand : public Framework::AbstractCommand {
 public:
  std::string tag;

 protected:
  void OnExecute() override { SendEvent(StartSingelQAEvent{tag}); }
};

class SingelQAStartQuestionCommand : public Framework::AbstractCommand {
 protected:
  void OnExecute() override { SendEvent<SingelQAStartQuestionEvent>(); }
};

// Counts the answer (the model's rules then move Combo and BestCombo), marks the question on
// screen and sends the event. Index is left to the quiz panel.
class SingelQAPassQuestionCommand : public Framework::AbstractCommand {
 public:
  bool IsCorrect = false;

 protected:
  void OnExecute() override;
};

class SingelQACompleteCommand : public Framework::AbstractCommand {
 public:
  std::string course_tag;

 protected:
  void OnExecute() override { SendEvent(SingelQACompleteEvent{course_tag}); }
};

class SingelQALookCommand : public Framework::AbstractCommand {
 protected:
  void OnExecute() override { SendEvent<SingelQALookEvent>(); }
};
class SingelQARestartCommand : public Framework::AbstractCommand {
 protected:
  void OnExecute() override { SendEvent<SingelQARestartEvent>(); }
};
class SingelQABackCourseCommand : public Framework::AbstractCommand {
 protected:
  void OnExecute() override { SendEvent<SingelQABackCourseEvent>(); }
};
class SingelQABackMenuCommand : public Framework::AbstractCommand {
 protected:
  void OnExecute() override { SendEvent<SingelQABackMenuEvent>(); }
};

class PlayVideoCommand : public Framework::AbstractCommand {
 public:
  std::string course_tag, point_tag, title;

 protected:
  void OnExecute() override { SendEvent(PlayVideoEvent{course_tag, point_tag, title}); }
};

class OpenQuestionCommand : public Framework::AbstractCommand {
 public:
  int index = 0;

 protected:
  void OnExecute() override { SendEvent(OpenQuestionEvent{index}); }
};
class CloseQuestionCommand : public Framework::AbstractCommand {
 public:
  int index = 0;

 protected:
  void OnExecute() override { SendEvent(CloseQuestionEvent{index}); }
};

}  // namespace geo

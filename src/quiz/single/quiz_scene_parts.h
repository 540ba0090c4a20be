#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/handle.h"
#include "quiz/single/course_catalogue.h"

namespace geo {

class Image;
class Object;
class PointItem;
class QuestionItem;
class Scene;

// The scenery of the quiz's screens; the behaviour is on the panels' controllers.

// One row per chapter under the menu's scroll content: its name, then its course tiles.
void BuildMenuRows(Object& content,
                   const std::vector<std::pair<std::string, ChapterInfo>>& chapters);
PointItem& MakePointTile(Object& parent);
// One dot per question in the quiz's state row, replacing the earlier ones.
std::vector<Handle<Image>> MakeStateDots(Object& row, int count);
// Makes sure the review list holds at least `count` items.
void MakeReviewItems(Object& list, int count);
void SetReviewItemOpen(QuestionItem& item, bool open);

// The scene "SingelQA".
void BuildSingelQAScene(Scene& scene);

}  // namespace geo

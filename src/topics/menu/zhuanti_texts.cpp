/*
 * Turns a JSON text resource into the explanation panel's words, held in a function-local static
 * that the first caller fills.
 */
#include "topics/menu/zhuanti_texts.h"

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/storage/resources.h"

namespace geo {
namespace {

constexpr const char* kResource = "Text/ZhuanTiExplain";

ExplainTexts Read() {
  ExplainTexts texts;
  const auto text = LoadResourceText(kResource);
  if (!text) {
    Log::Error("no text resource \"{}\"", kResource);
    return texts;
  }
  auto json = ParseJson(*text);
  // Valid JSON that is an array or a bare number has no World or China to look up, so it ends like
  // broken text.
  if (!json || !json->is_object()) {
    Log::Error("\"{}\" is unreadable", kResource);
    return texts;
  }
  const Json& world = Member(*json, "World");
  const Json& china = Member(*json, "China");
  texts.worldClip1 = StringAt(world, "clip1");
  texts.worldClip2 = StringAt(world, "clip2");
  texts.world1 = StringAt(world, "text1");
  texts.world2 = StringAt(world, "text2");
  texts.worldGuide = StringAt(world, "guide");
  texts.chinaClip1 = StringAt(china, "clip1");
  texts.chinaClip2 = StringAt(china, "clip2");
  texts.china1 = StringAt(china, "text1");
  texts.china2 = StringAt(china, "text2");
  texts.chinaGuide = StringAt(china, "guide");
  return texts;
}

}  // namespace

const ExplainTexts& TopicMenuExplainTexts() {
  // The initialiser runs once, so the empty texts of a failed read also stay until the process
  // ends.
  static const ExplainTexts texts = Read();
  return texts;
}

}  // namespace geo

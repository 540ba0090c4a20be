#include "models/globe/globe_load_asset_control.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/storage/resources.h"
#include "platform/ui/text.h"

namespace geo {

void Globe_LoadAssetControl::OnCreate() {
  if (!audio) audio = object().Get<AudioSource>();
  ReadInfo();
}

// A missing or broken file leaves the panel without texts: it is logged, never shown.
void Globe_LoadAssetControl::ReadInfo() {
  if (infoJsonPath.empty()) return;
  const auto text = LoadResourceText(infoJsonPath);
  if (!text) {
    Log::Warning("info panel: no {}", infoJsonPath);
    return;
  }
  auto json = ParseJson(*text);
  if (!json) {
    Log::Warning("info panel: {}: {}", infoJsonPath, json.error());
    return;
  }
  const Json& items = ArrayAt(*json, modleName);
  if (!items.is_array()) return;
  for (const Json& item : items) {
    const std::string name = StringAt(item, "name");
    if (name.empty()) continue;
    titleDic[name] = StringAt(item, "title");
    infoDic[name] = StringAt(item, "info");
  }
}

void Globe_LoadAssetControl::LoadAssetsRequest(std::string_view name) {
  loadTarget = std::string(name);
  loadStarted.Emit();
  if (auto found = titleDic.find(name); found != titleDic.end() && features) {
    features->text = found->second;
  }
  if (auto found = infoDic.find(name); found != infoDic.end() && infoText) {
    infoText->text = found->second;
  }
  if (audio) {
    audio->Stop();
    audio->clip = LoadAudioClip("Audios/Speech/" + speechPrefix + loadTarget + ".ogg");
  }
}

void Globe_LoadAssetControl::ClearItems() {
  if (infoText) infoText->text.clear();
  if (audio) audio->Stop();
}

}  // namespace geo

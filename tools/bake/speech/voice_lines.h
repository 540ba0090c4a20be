#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "bake/stage.h"
#include "platform/base/result.h"

namespace geo::bake {

// One spoken line: its file name without extension, and the words as the screen shows them.
struct SpeechLine {
  std::string id, text;
};

// The files every voiced line depends on besides its words: the pronunciation table, the
// converter's script and the converter package.
std::vector<std::string> VoiceInputs(const Folders& folders);

// The two files a line becomes, <folder><id>.ogg and .json, under the resources.
std::vector<std::string> VoiceOutputs(const Folders& folders, const std::string& id,
                                      const std::string& folder = "Audios/Speech/");

// Spells the numbers, converts every line to pinyin in one run of the converter, then writes
// each line's words beside its voice: {"id", "text", "pinyin"} and the Ogg Vorbis sound.
Result<> VoiceLines(const Folders& folders, const std::vector<SpeechLine>& lines,
                    const std::string& resourceFolder = "Audios/Speech/");

// A field's text, empty when it is missing or not a string.
std::string SpeechField(const nlohmann::json& entry, const char* key);
// Fit for a file name: letters, digits, _ and -.
bool IsSafeSpeechId(const std::string& id);
// Every line of the files, each a list of {"id", "text"}, checked: each entry needs a unique id
// fit for a file name and some text.
Result<std::vector<SpeechLine>> ReadSpeechLines(const std::vector<std::string>& files);

// The voice of each text as WAV bytes (16-bit mono, at the voice's own rate), spoken as
// VoiceLines speaks: numbers spelled, pinyin through the converter and the pronunciation table.
Result<std::vector<std::string>> VoiceWaves(const Folders& folders,
                                            const std::vector<std::string>& texts);

}  // namespace geo::bake

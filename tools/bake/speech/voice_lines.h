#pragma once

#include <string>
#include <vector>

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

// The two files a line becomes, Audios/Speech/<id>.ogg and .json.
std::vector<std::string> VoiceOutputs(const Folders& folders, const std::string& id);

// Spells the numbers, converts every line to pinyin in one run of the converter, then writes
// each line's words beside its voice: {"id", "text", "pinyin"} and the Ogg Vorbis sound.
Result<> VoiceLines(const Folders& folders, const std::vector<SpeechLine>& lines);

// The voice of each text as WAV bytes (16-bit mono, at the voice's own rate), spoken as
// VoiceLines speaks: numbers spelled, pinyin through the converter and the pronunciation table.
Result<std::vector<std::string>> VoiceWaves(const Folders& folders,
                                            const std::vector<std::string>& texts);

}  // namespace geo::bake

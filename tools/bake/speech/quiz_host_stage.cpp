// The quiz show host's recorded lines: content/quiz/host_lines.json voiced into
// Resources/Audios/QAHost/<id>.ogg, each with its words beside it in <id>.json.
#include <nlohmann/json.hpp>

#include "bake/files.h"
#include "bake/speech/voice_lines.h"
#include "bake/stages.h"

namespace geo::bake {
namespace {

constexpr const char* kLines = "quiz/host_lines.json";
// Given to both VoiceOutputs and VoiceLines, so that the declared paths are the ones written. The
// closing slash is needed because the id is appended directly.
constexpr const char* kFolder = "Audios/QAHost/";

}  // namespace

Stage QuizHostStage() {
  return {
      .name = "quiz host",
      .version = 1,
      .plan = [](const Folders& folders) -> Result<std::vector<Task>> {
        const std::string file = folders.Content(kLines);
        std::vector<std::string> outputs;
        auto text = ReadFile(file);
        // Planning tolerates a broken or unreadable file, which gives a discarded value here and a
        // task without outputs. ReadSpeechLines reads the file again when the task runs and
        // reports the error.
        const auto json = nlohmann::json::parse(text ? *text : "", nullptr, false);
        if (json.is_array()) {
          for (const auto& entry : json) {
            const std::string id = SpeechField(entry, "id");
            // Left out only of the outputs; the same id makes the run fail in ReadSpeechLines,
            // before a line is voiced.
            if (!IsSafeSpeechId(id)) continue;
            for (auto& output : VoiceOutputs(folders, id, kFolder)) outputs.push_back(output);
          }
        }
        std::vector<std::string> inputs = {file};
        for (auto& input : VoiceInputs(folders)) inputs.push_back(std::move(input));
        // The whole list is one task, so ids repeated anywhere in it are noticed.
        return std::vector<Task>{{
            .name = "lines",
            .inputs = inputs,
            .outputs = outputs,
            .run = [folders, file]() -> Result<> {
              auto lines = ReadSpeechLines({file});
              if (!lines) return Failure{lines.error()};
              return VoiceLines(folders, *lines, kFolder);
            },
        }};
      },
  };
}

}  // namespace geo::bake

// The game's frame and languages, handed to the runner.
#include "GameFacts.h"

namespace {

const int kFrameWidth = 640;  // the phone's frame in pixels
const int kFrameHeight = 1136;

std::vector<std::string> LanguageRoots(const std::string& resources, const std::string& lang) {
    return {resources, resources + "/lang/" + lang};
}

}  // namespace

void SetGameFacts(eng::RunnerOptions& options) {
    options.frameWidth = kFrameWidth;
    options.frameHeight = kFrameHeight;
    options.languages = {"jp", "cn", "tw", "kr", "us"};  // in the order a refusal names them
    options.lang = "jp";
    options.resourceRootsFor = LanguageRoots;
}

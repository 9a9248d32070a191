// The whole game state as one JSON object: every GameManager field by its
// name, each actor table as an array of its live entries, the key-value
// store and what the audio engine has played. Used by the runner's "dump"
// command and by tests that compare runs.
#pragma once
#include <functional>
#include <string>

std::string DumpStateJson();
// Writes DumpStateJson() to path; false (and a log line) when it cannot.
bool WriteStateDump(const std::string& path);
// The main scene's own state: the dumper returns one JSON object text,
// inserted under "mainScene". nullptr (the default) writes null.
void SetMainSceneDumper(std::function<std::string()> dumper);

#pragma once

#include <string>

class CLogFile;

namespace terramaker
{
// Where the editor keeps its scenarios and writes its failures: with
// database set ("TerramakerDatabase" on) in the scenario database of the
// scenarios folder, else as export files ".sg" of the exports folder.
struct EditorStorage
{
  bool database = false;
  std::string scenarios;
  std::string exports;
  // The log file, or null to write nothing.
  CLogFile* log = nullptr;

  void Log(const std::string& text) const;
};
}

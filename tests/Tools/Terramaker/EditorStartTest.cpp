#include "TestFiles.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The editor loads the game data, then the terrain tiles and the map's
// pictures and picture tables on a worker from the settings' reading; a file
// it cannot read is still reported where the start would have read it: its
// text alone in the log after the banner and in the box, the editor ended
// before its menu. The tiles come after the campaigns, the pictures and
// tables at their places among the map's other pictures, as before.
TEST(EditorStart, ABrokenTableEndsTheStartWithItsText)
{
  struct SCase
  {
    const char* folder;
    const char* table;
    const char* text;
  };
  const SCase cases[] = {
      {"Globals", "TGlobal.dbf", "DB: Error opening '"},
      {"Globals", "GLord.dbf", "DB: Error opening '"},
      {"Imgs1", "terrain.dbi", "ImageDb: "},
      {"Imgs1", "iso.dbi", "ImageDB: Error loading dbi '"},
      {"Imgdata", "IIsoLay.dbf", "DB: Error opening '"},
      {"Imgs1", "kelmora.dbi", "ImageDb: "},
  };
  const std::string sample = zvtest::SettingsForCopy(zvtest::RootDir() / "EXE" / "Zorvath.ini");
  for (const SCase& test : cases)
  {
    SCOPED_TRACE(test.table);
    zvtest::TempDir copy;
    const std::filesystem::path folder = copy / test.folder;
    zvtest::LinkAllBut(zvtest::RootDir() / test.folder, test.table, folder);
    std::string key = test.folder;
    key[0] = static_cast<char>(key[0] - 'A' + 'a');
    std::string settings = sample;
    const std::size_t line = settings.find(key + "=");
    ASSERT_NE(line, std::string::npos);
    settings.replace(line, settings.find('\n', line) - line, key + "=" + folder.string());
    const zvtest::SInstalledRun run = zvtest::RunInstalledProgram(ZV_EDITOR_PROGRAM, settings, "");
    EXPECT_EQ(run.status, 255) << "the entry answers -1";
    const std::size_t banner = run.log.find('\n');
    ASSERT_NE(banner, std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Scenario Editor (v."), 0u) << run.log;
    const std::string text = run.log.substr(banner + 1);
    ASSERT_FALSE(text.empty()) << run.log;
    EXPECT_EQ(text.find(test.text), 0u) << run.log;
    EXPECT_NE(text.find(test.table), std::string::npos) << run.log;
    const std::string shown = text.substr(0, text.size() - 1);
    EXPECT_NE(run.errors.find("Message box \"Scenario Editor\": " + shown + " -> OK"), std::string::npos)
        << run.errors;
  }
}

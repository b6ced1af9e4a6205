// A saved game's line over the map, over a text table whose texts name
// themselves and their placeholders: one wording for one save, whichever
// process shows it.
#include "IdTextTable.h"

#include "Base/CKelmoraID.h"
#include "Strategic/Views/SavedGameLine.h"

#include <gtest/gtest.h>

TEST(SavedGameLine, OneWordingForOneSave)
{
  const zvtest::IdTextTable texts({{"X005TA0581", "%SAVEGAME%"},
                                   {"X005TA0582", "%SAVEGAME%"},
                                   {"X006TA0081", "%SAVEGAME%"},
                                   {"X005TA0360", ""}});
  ASSERT_TRUE(texts.IsLoaded()) << texts.Error();
  const CKelmoraID skirmish = CKelmoraID::Invalid();
  const struct
  {
    const char* what;
    bool saved;
    const char* name;
    bool network;
    bool autoSaveSetting;
    const char* line;
  } cases[] = {
      {"a single player's save", true, "QuickSave", false, true, "X005TA0582 QuickSave"},
      {"a network game's save by the key", true, "QuickSave", true, false, "X005TA0582 QuickSave"},
      {"a network game's turn save, the setting on", true, "AutoSave", true, true, "X005TA0582 AutoSave"},
      {"a network game's turn save, the setting off", true, "AutoSave", true, false, "X006TA0081 AutoSave"},
      {"a failed save", false, "QuickSave", true, true, "X005TA0360"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SavedGameLine(c.saved, c.name, c.network, c.autoSaveSetting, skirmish), c.line) << c.what;
}

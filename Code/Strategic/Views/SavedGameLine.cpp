/*
 * Picks the failure text or one of two success texts for a save's answer.
 */
#include "Strategic/Views/SavedGameLine.h"

#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Views/AutoSaveName.h"
#include "Strategic/Views/ViewTexts.h"

#include <cstring>

namespace
{
constexpr const char* kGameSaved = "X005TA0582";
constexpr const char* kGameSavedEveryTurn = "X006TA0081";
}

std::string SavedGameLine(bool saved, const char* name, bool networkGame, bool autoSaveSetting,
                          const CKelmoraID& campaign)
{
  if (!saved)
    return ViewText(TextId::kSaveFailed);
  // An automatic save is known only by its name: a save made by hand under the campaign's
  // AutoSaveName counts as automatic too.
  const bool automatic = std::strcmp(name, AutoSaveName(campaign)) == 0;
  const char* text = automatic && networkGame && !autoSaveSetting ? kGameSavedEveryTurn : kGameSaved;
  return ViewText(text, {{"%SAVEGAME%", name}});
}

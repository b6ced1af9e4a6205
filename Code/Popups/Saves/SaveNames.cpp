/*
 * Converts between save file paths and the names players see, and compares typed names with
 * existing ones. SaveNamesOf strips each catalogue path to its name, CheckSaveName decides whether
 * a typed name is empty, taken or new, and SaveNameToWrite picks the spelling for the file; both
 * must use the same comparison, or a name reported as taken could be written as a new file. The
 * description of a save is built separately, by filling placeholders in a text.
 */
#include "Popups/Saves/SaveNames.h"

#include "App/Texts/DifficultyTexts.h"
#include "App/Texts/MenuTextIds.h"
#include "App/Texts/TypedEditBox.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/CodePage.h"
#include "Base/Strings/TextHelpers.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Races/LoadedRaceName.h"
#include "Data/Races/TRaceType.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Scenario/Storage/CScenarioCatalog.h"

#include <algorithm>
#include <cctype>

namespace
{
const CKelmoraID kSaveNamesSkirmishCampaign("C000CC0001");

bool EqualNamesNoCase(const std::string& a, const std::string& b)
{
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has. The casts matter for letters above 127: a negative char passed to tolower is
  // undefined.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) {
                                              return std::tolower(static_cast<unsigned char>(x)) ==
                                                     std::tolower(static_cast<unsigned char>(y));
                                            });
}

const char* FirstRaceName(const CScenarioCatalogEntry& entry)
{
  // Calling front on an empty list is undefined, so a save without races gets an empty name.
  if (entry.races.empty())
    return "";
  const char* name = LoadedRaceName(entry.races.front());
  return name != nullptr ? name : "";
}
}

CEditBoxInterf* BindSaveNameBox(CDialogInterf* dialog, const char* name, const char* context)
{
  return BindTypedEditBox(dialog, name, context, typedtext::kSaveName);
}

std::string SaveNameOfPath(const char* path)
{
  std::string name = path != nullptr ? path : "";
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos)
    name.erase(0, slash + 1);
  // The folder is cut off before the dot is sought, so a dot in a folder name does no harm. Only
  // the last extension goes: "old.saves/Game.1.sav" becomes "Game.1.sav", then "Game.1".
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos)
    name.erase(dot);
  return FileNameToAnsi(name);
}

std::vector<std::string> SaveNamesOf(const CScenarioCatalog& catalog)
{
  std::vector<std::string> names;
  // Names keep the catalogue's order, so name i belongs to entry i.
  for (int i = 0; i < catalog.GetCount(); ++i)
    names.push_back(SaveNameOfPath(catalog.GetEntry(i)->path.c_str()));
  return names;
}

SaveNameCheck CheckSaveName(const std::string& typed, const std::vector<std::string>& existing)
{
  if (typed.empty())
    return SaveNameCheck::kEmpty;
  const bool taken = std::any_of(existing.begin(), existing.end(),
                                 [&typed](const std::string& name) { return EqualNamesNoCase(name, typed); });
  return taken ? SaveNameCheck::kOverwrite : SaveNameCheck::kNew;
}

std::string SaveNameToWrite(const std::string& typed, const std::vector<std::string>& existing)
{
  const auto found =
      std::find_if(existing.begin(), existing.end(),
                   [&typed](const std::string& name) { return EqualNamesNoCase(name, typed); });
  // The first match wins and keeps its own letter case: "AUTUMN" typed against an existing
  // "Autumn" returns "Autumn". Without a match the typed name is returned unchanged.
  return found != existing.end() ? *found : typed;
}

ky_string SavedGameDescription(const CScenarioCatalogEntry& entry)
{
  ky_string text(InterfText(CKelmoraID("X005TA0631")));
  ReplacePlaceholder(text, "%NAME%", entry.name.c_str());
  ReplacePlaceholder(text, "%DESC%", entry.description.c_str());
  ReplacePlaceholderInt(text, "%TURN%", entry.currentTurn.Get());
  ReplacePlaceholder(text, "%RACE%", FirstRaceName(entry));
  // The network flag is tested first, so a network game gets its own text whatever its campaign;
  // the campaign only separates the remaining saves.
  const char* kind = entry.networkGame                              ? "X005TA0795"
                     : entry.campaign == kSaveNamesSkirmishCampaign ? "X005TA0632"
                                                                    : "X005TA0633";
  ReplacePlaceholder(text, "%TYPE%", InterfText(CKelmoraID(kind)));
  ReplacePlaceholder(text, "%DIFFICULTY%", InterfText(CKelmoraID(DifficultyTextId(entry.difficulty))));
  return text;
}

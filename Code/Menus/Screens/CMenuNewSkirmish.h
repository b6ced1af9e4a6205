#pragma once

#include "Menus/Screens/CMenuBase.h"
#include "Menus/Screens/CMenuBox.h"

#include "Data/Enums/Enumerations.h"

#include <string>
#include <vector>

struct CTLBoxDisplayParm;
struct CScenarioCatalogEntry;

// The menus that choose the scenario of a new game: the catalogue's
// scenarios in a list, the selected one described with its map size and the
// pictures of its races; "BTN_LOAD" (or a double click) keeps the choice in
// the menu phase, creates the game as the variant does and goes on.
class CMenuNewSkirmish : public CMenuBase
{
public:
  CMenuNewSkirmish(CMenuScreens& screens, const char* dialog);
  ~CMenuNewSkirmish() override;

  // The selected line's scenario kept as the choice; a scenario without
  // races goes back to the start the short way.
  void StartGame();
  void Back();
  void ShowScenario(int index);
  // The list line of the entry: its name, marked when not made by the
  // scenario's maker.
  static std::string LineOf(const CScenarioCatalogEntry& entry);
  const CMenuBox& GetBox() const { return m_box; }

protected:
  // The variant's constructor describes the selected scenario once it can
  // show its details.
  void ShowSelected();
  // The network variants create the session, the server and the local
  // player here; false when that failed.
  virtual bool CreateGame() = 0;
  // False while the typed names do not allow a start: nothing happens.
  virtual bool CanStart() { return true; }
  // The races the players may take in the scenario: all of its races.
  virtual std::vector<LRaceCategory> OfferedRaces(const CScenarioCatalogEntry& entry) const;
  virtual void ShowScenarioDetails(const CScenarioCatalogEntry& entry) = 0;
  // Shows the text of the id with "%X%" and "%Y%" both the map size.
  void ShowMapSize(const char* textId, const CScenarioCatalogEntry& entry);
  // One picture a race, in the scenario's race order; the rest cleared.
  void ShowRacePictures(const CScenarioCatalogEntry& entry, const char* const names[4]);
  void SetText(const char* control, const char* text);
  const char* m_dialogName;

private:
  const CScenarioCatalogEntry* Selected();
  void GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  bool OnSelect(int index, bool select, POINT* point);
  void OnDoubleClick(int index);

  CMenuBox m_box;
};

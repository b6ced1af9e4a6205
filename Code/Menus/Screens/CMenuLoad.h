#pragma once

#include "Menus/Screens/CMenuBase.h"
#include "Scenario/Storage/CScenarioCatalogEntry.h"

#include <memory>
#include <string>

class CMenuScreens;
class CSavedGame;
class CScenarioCatalog;
class CWaitInterf;
struct CTLBoxDisplayParm;

// The menus that load a saved game: the saved games of the save folder that
// fit the path (campaign or skirmish) listed by file name, the selected one
// described; "BTN_LOAD" (or a double click) reads the file's header, checks
// the saving player, and hands the game to the application, which makes the
// session and the server of the file and claims the saved race. In single
// play the waiting screen shows first and the lord and the start follow;
// the network variant opens the hosting lobby once the race is granted.
class CMenuLoad : public CMenuBase, public ICatalogValidate
{
public:
  CMenuLoad(CMenuScreens& screens, const char* dialog, bool skirmish, bool singlePlay);
  ~CMenuLoad() override;

  bool IsValid(const CScenarioCatalogEntry* entry) override;
  const CScenarioCatalog& GetCatalog() const { return *m_catalog; }
  // The list line of a saved game: its file name without folder and
  // extension.
  static std::string LineOf(const CScenarioCatalogEntry& entry);
  // A detail after its label ("Turn: 3").
  static std::string LabelledText(const char* labelId, const std::string& value);

  void ShowEntry(int index);
  void Load();
  void Back();
  // The timer's tick: the game is handed to the application once.
  void Launch();
  CWaitInterf* GetWaitScreen() const { return m_wait; }

protected:
  // The variant's constructor describes the selected game once its own
  // controls are bound.
  void ShowSelected();
  virtual void OnEntrySelected(const CScenarioCatalogEntry&) {}
  virtual std::string GetSessionName();
  virtual std::string GetPassword() { return ""; }
  virtual std::string GetPlayerName();
  // False leaves the menu as it is (a network game without a name).
  virtual bool CanLoad() { return true; }
  void SetText(const char* control, const char* text);

private:
  const CScenarioCatalogEntry* Selected();
  void GetLineText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  bool OnSelect(int index, bool select, POINT* point);
  void OnDoubleClick(int index);
  void ReadHeader();
  void RemoveTimer();

  bool m_skirmish;
  bool m_singlePlay;
  std::unique_ptr<CScenarioCatalog> m_catalog;
  std::unique_ptr<CSavedGame> m_game;
  std::string m_chosenFile;
  CWaitInterf* m_wait = nullptr;
  int m_timerId = 0;
  bool m_launched = false;
};

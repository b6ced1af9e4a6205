#pragma once

#include "Base/CKelmoraID.h"
#include "Data/Enums/Enumerations.h"
#include "Terramaker/Dialogs/IDialogHost.h"

#include <memory>
#include <optional>
#include <string>

class CInterface;

namespace terramaker
{
class EditorSession;
}

namespace zvtest
{
// The editor as the dialog scenes stand in for it: the scenario edited, the
// modified marks counted, the dialog shown on top and closed when asked.
class DialogSceneHost : public terramaker::IDialogHost
{
public:
  // With the session, a name is checked against the scenarios beside the
  // one opened, as the editor checks it.
  explicit DialogSceneHost(IKelmoraObjectMap* map, const terramaker::EditorSession* session = nullptr)
      : m_map(map), m_session(session)
  {
  }
  ~DialogSceneHost() override;

  IKelmoraObjectMap* GetObjectMap() override { return m_map; }
  void SetModified() override { ++m_modified; }
  void ShowObject(const CKelmoraID&) override { ++m_shown; }
  void CloseDialog() override;
  void ChoosePlayerRace(const LRaceCategory& race) override { m_race = race; }
  bool IsNameOfAnotherScenario(const std::string& name) const override;
  void ShowEncyclopedia(const CKelmoraID& objectId, int flags) override
  {
    m_page = objectId;
    m_pageLayout = flags;
  }

  // Shows the dialog on top; it is the host's until closed.
  CInterface* Open(std::unique_ptr<CInterface> dialog);
  CInterface* GetDialog() const { return m_dialog.get(); }
  int GetModifiedCount() const { return m_modified; }
  // The race the add-player list told, none before.
  const std::optional<LRaceCategory>& GetChosenRace() const { return m_race; }
  void ForgetChosenRace() { m_race.reset(); }
  // The entry of the last encyclopedia page asked for and its layout.
  const CKelmoraID& GetPage() const { return m_page; }
  int GetPageLayout() const { return m_pageLayout; }
  void ForgetPage() { m_page = CKelmoraID(); }

private:
  IKelmoraObjectMap* m_map;
  const terramaker::EditorSession* m_session;
  std::unique_ptr<CInterface> m_dialog;
  int m_modified = 0;
  int m_shown = 0;
  std::optional<LRaceCategory> m_race;
  CKelmoraID m_page;
  int m_pageLayout = -1;
};
}

/*
 * Adds a player in two steps: a dialog supplies the race, then one click places that race's
 * capital and ends the tool. If there are already as many players as races, a message is shown
 * instead and closing it resets the tool. Until SetRace has run, the tool refuses all cells.
 */
#include "Terramaker/Tasks/Object/CTaskAddPlayer.h"

#include "Base/Shell/DeleteLater.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/Loading/TGlobalTable.h"
#include "Interface/CInterfManager.h"
#include "Platform/Os/MessageBeep.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/CKelmoraScenarioMap.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Terramaker/Dialogs/DialogOpeners.h"
#include "Terramaker/Helpers/TextHelpers.h"
#include "Terramaker/Panels/CObjectInterf.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

#include <string>

namespace terramaker
{
namespace
{
std::string PlayerLimitScenarioName(const IKelmoraObjectMap* map)
{
  const CScenarioInfo* info = GetScenarioInfo(map);
  return info != nullptr && info->GetName() != nullptr ? info->GetName() : "";
}

int MostPlayers()
{
  // The number of races is the limit: with five races, a fifth player already fills the scenario.
  // Without a race table the limit is 0.
  const TGlobalTable* races = LoadedTable(&CGlobalData::GetRaces);
  return races != nullptr ? static_cast<int>(races->Size()) : 0;
}
}

CTaskAddPlayer::CTaskAddPlayer(CObjectInterf& view) : CTaskObj(view)
{
  const CKelPlayerList* players = GetPlayerList(GetObjectMap());
  const int most = MostPlayers();
  if (players != nullptr && static_cast<int>(players->Size()) >= most)
  {
    // The callback captures the panel and not this task, because ResetTool ends the task that owns
    // the box.
    CObjectInterf* panel = &view;
    m_limit.Show(InterfTextWith("X005TA0011", {{"%SCENARIONAME%", PlayerLimitScenarioName(GetObjectMap())},
                                               {"%NUMPLAYER%", std::to_string(most)}}),
                 0, [panel](bool) { panel->ResetTool(); });
    return;
  }
  MessageBeep(0);
  m_dialog = MakePlayerDialog(*this);
  if (m_dialog)
  {
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    {
      interfaces->ShowInterface(m_dialog.get());
    }
  }
}

CTaskAddPlayer::~CTaskAddPlayer()
{
  // Passes stay as true, since the task is already ending and must not reset the tool again.
  CloseDialog(true);
}

void CTaskAddPlayer::SetRace(const LRaceCategory& race)
{
  m_race = race;
  BuildCursors(CapitalImage(race).c_str());
}

void CTaskAddPlayer::CloseDialog(bool stay)
{
  // After release m_dialog is null, so the destructor's own call, which follows a ResetTool made
  // below, finds nothing left to close.
  if (m_dialog)
  {
    if (SmartPtr<CInterfManager> interfaces = CInterfManager::Get())
    {
      interfaces->HideInterface(m_dialog.get());
    }
    // The dialog's own button may be the caller.
    DeleteLater(m_dialog.release());
  }
  if (!stay)
  {
    // Ends this task: nothing of it is touched afterwards.
    GetView().ResetTool();
  }
}

bool CTaskAddPlayer::CanApply(const MapPosition& cell)
{
  return m_race.has_value() && PlaceCapital(GetObjectMap(), *m_race, cell, 0);
}

bool CTaskAddPlayer::Apply(const MapPosition& cell)
{
  if (!m_race.has_value() || !PlaceCapital(GetObjectMap(), *m_race, cell, 1))
  {
    return false;
  }
  const CKelmoraPlan* plan = GetKelmoraPlan(GetObjectMap());
  if (plan != nullptr && plan->FindObjectAt(cell, CFortification::kIdType) != nullptr)
  {
    // For a capital at (10, 10) the footprint covers 10 to 14 and this rectangle runs from 9 to
    // 16, so the ground around it is shown again too.
    ShowTiles(GetObjectMap(), MapRect{cell.x - 1, cell.y - 1, cell.x + 6, cell.y + 6});
    ShowObjectsAt(GetObjectMap(), cell);
  }
  RedrawAll();
  return true;
}

bool CTaskAddPlayer::OnMouseButton(std::uint16_t message, const POINT& point)
{
  // The panel is held in a local because the task may be gone after ResetTool; from there on only
  // locals are used.
  CObjectInterf& view = GetView();
  const bool changed = CTaskObj::OnMouseButton(message, point);
  if (changed)
  {
    // One click adds one player; this task ends here.
    view.ResetTool();
  }
  return changed;
}
}

#include "Terramaker/Dialogs/Scenario/CAddPlayerHost.h"

#include "Terramaker/Tasks/Object/CTaskAddPlayer.h"

namespace terramaker
{
IKelmoraObjectMap* CAddPlayerHost::GetObjectMap()
{
  return m_tool.GetObjectMap();
}

void CAddPlayerHost::CloseDialog()
{
  // Without a race the tool ends here: nothing of it is touched afterwards.
  m_tool.CloseDialog(m_chosen);
}

void CAddPlayerHost::ChoosePlayerRace(const LRaceCategory& race)
{
  m_chosen = true;
  m_tool.SetRace(race);
}
}

#pragma once

#include "Terramaker/Dialogs/IDialogHost.h"

namespace terramaker
{
class CTaskAddPlayer;

// The add-player tool as the add-player list sees its opener: the race
// chosen goes to the tool, and closing the list tells the tool whether a
// race was chosen (without one the object panel's own tool comes back).
class CAddPlayerHost : public IDialogHost
{
public:
  explicit CAddPlayerHost(CTaskAddPlayer& tool) : m_tool(tool) {}

  IKelmoraObjectMap* GetObjectMap() override;
  void SetModified() override {}
  void ShowObject(const CKelmoraID&) override {}
  void CloseDialog() override;
  void ChoosePlayerRace(const LRaceCategory& race) override;

private:
  CTaskAddPlayer& m_tool;
  bool m_chosen = false;
};
}

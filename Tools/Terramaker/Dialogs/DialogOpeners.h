#pragma once

#include "Base/CKelmoraID.h"

#include <memory>

class CInterface;

namespace terramaker
{
class CTaskAddPlayer;
class IDialogHost;

// The scenario-wide dialogs of the scenario panel.
enum class ScenarioDialog
{
  Players,
  Diplomacy,
  Objectives,
  Hints,
  Properties,
};

// The property dialog of a map object (city, capital, stack, ruin, site,
// bag), made over the host's scenario; null when the object has no dialog or
// is not in the map. The caller shows it on the interface manager's stack
// and keeps it until the host's CloseDialog.
std::unique_ptr<CInterface> MakeObjectDialog(IDialogHost& host, const CKelmoraID& objectId);

// A scenario-wide dialog, in the same way. The add-player list
// (ScenarioDialog::Players) tells the host the race chosen before it closes.
std::unique_ptr<CInterface> MakeScenarioDialog(IDialogHost& host, ScenarioDialog which);

// The add-player list of the add-player tool: the race chosen goes to the
// tool, and the tool hides and deletes the list when it closes.
std::unique_ptr<CInterface> MakePlayerDialog(CTaskAddPlayer& tool);
}

/*
 * Adds a close and a load button to the shared list of saved games and, after a yes, passes the
 * selected file's path to the menus. The load button, its key and a double click on the list all
 * end in OnLoad.
 */
#include "Popups/Saves/CLoadGameInterf.h"

#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Tasks/LeaveGame.h"
#include "Scenario/Storage/CScenarioCatalog.h"

#include <string>

namespace
{
constexpr const char* kLoadDialog = "DLG_LOAD_GAME";

// Leaves the running game for the menus, which load the file.
void LoadChosenGame(CPhaseGame* phase, const std::string& file)
{
  LeaveGameForMenus(phase, file);
}
}

CLoadGameInterf::CLoadGameInterf(ITask* openingTask, CPhaseGame* phase)
    : CSavedGamesPopup(kLoadDialog, openingTask, phase, "TLBOX_GAME_LIST", "X005TA0421")
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kLoadDialog,
             new CButtonIntHandlerTempl<CLoadGameInterf>(this, &CLoadGameInterf::OnClose), kEscapeKey);
  CButtonInterf* load =
      BindButton(dialog, "BTN_LOAD", kLoadDialog,
                 new CButtonIntHandlerTempl<CLoadGameInterf>(this, &CLoadGameInterf::OnLoad), kEnterKey);
  // The base constructor has already read the catalogue, so its count is valid here.
  if (load != nullptr && GetCatalog().GetCount() == 0)
  {
    load->SetState(IS_DISABLED);
  }
}

void CLoadGameInterf::OnLoad()
{
  if (Selected() == nullptr)
  {
    return;
  }
  // The entry is looked up again when the answer comes, so no entry pointer has to outlive the
  // question.
  Ask(InterfText(CKelmoraID("X005TA0402")),
      [this]
      {
        // The game goes, and this popup with it, once the menus take over.
        if (const CScenarioCatalogEntry* entry = Selected())
        {
          LoadChosenGame(GetPhaseGame(), entry->path.c_str());
        }
      });
}

void CLoadGameInterf::OnClose()
{
  Close();
}

/*
 * Saves the running game in steps spread over time: OnSave checks the typed name, StartSave shows
 * a notice and starts a timer, OnTimer asks the phase to save, and OnCommandStart receives the
 * outcome. The steps share the name to write, the timer id, which is non-zero only while the delay
 * runs, and the animation state found at opening. Deletion is a separate path that asks, removes
 * the file and reads the list again.
 */
#include "Popups/Saves/CSaveGameInterf.h"

#include "App/GameLog.h"
#include "App/Phases/CPhaseGame.h"
#include "Base/Shell/CTimerHandler.h"
#include "Base/Shell/CUIManager.h"
#include "Base/Strings/TextHelpers.h"
#include "Client/Commands/CCmdGameSavedMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Engine/Map/CIsoEngine.h"
#include "Interface/CInterfManager.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CEditBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandlerStd.h"
#include "Interface/MsgBox/CKelmoraMsgBox.h"
#include "Interface/Tasks/CTaskManager.h"
#include "Interface/Tasks/CTaskMsgBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Saves/SaveNames.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Strategic/Texts/GameTextIds.h"

#include <filesystem>

namespace
{
constexpr const char* kSaveDialog = "DLG_SAVE_GAME";
constexpr std::int32_t kSaveDeleteKey = 46;
constexpr std::uint32_t kSaveDelayMs = 2000;
constexpr int kSaveBoxOneButton = 0;
constexpr int kSaveBoxNoButton = 2;

ky_string SaveQuestionText(const char* textId, const std::string& name)
{
  ky_string text(InterfText(CKelmoraID(textId)));
  ReplacePlaceholder(text, "%SAVEGAME%", name.c_str());
  return text;
}

void EnableMapAnimation(bool enabled)
{
  if (SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
  {
    engine->EnableAnimation(enabled);
  }
}
}

CSaveGameInterf::CSaveGameInterf(ITask* openingTask, CPhaseGame* phase)
    : CSavedGamesPopup(kSaveDialog, openingTask, phase, "TLBOX_SAVE_LIST", "X005TA0420"),
      m_shell(CUIManager::Get())
{
  if (SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
  {
    // Remembered before a save turns the animation off, so that the end of the save turns it on
    // again only if it was running when the popup opened.
    m_animWasOn = engine->IsAnimationEnabled();
  }
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CLOSE", kSaveDialog,
             new CButtonIntHandlerTempl<CSaveGameInterf>(this, &CSaveGameInterf::OnClose), kEscapeKey);
  BindButton(dialog, "BTN_SAVE", kSaveDialog,
             new CButtonIntHandlerTempl<CSaveGameInterf>(this, &CSaveGameInterf::OnSave), kEnterKey);
  CButtonInterf* remove = BindButton(
      dialog, "BTN_DELETE_SLOT", kSaveDialog,
      new CButtonIntHandlerTempl<CSaveGameInterf>(this, &CSaveGameInterf::OnDelete), kSaveDeleteKey);
  // With no saved games there is nothing to delete, so the button starts disabled.
  if (remove != nullptr && GetCatalog().GetCount() == 0)
  {
    remove->SetState(IS_DISABLED);
  }
  m_name = BindSaveNameBox(dialog, "EDIT_SAVE_EDIT", kSaveDialog);
  if (m_name != nullptr)
  {
    m_name->SetEraseBgHandler(NewEraser());
    // The field offers a name at once: the selected save's, else the
    // scenario's, so that Save saves without a word typed; as much of it as
    // the field would take typed.
    const CScenarioCatalogEntry* selected = Selected();
    const CScenarioInfo* info = phase != nullptr ? GetScenarioInfo(phase->GetObjectMap()) : nullptr;
    const std::string offered = selected != nullptr ? SaveNameOfPath(selected->path.c_str())
                                : info != nullptr   ? std::string(info->GetName())
                                                    : std::string();
    m_name->OfferText(offered.c_str());
  }
}

CSaveGameInterf::~CSaveGameInterf()
{
  // The timer's handler holds a plain pointer to this popup, so a timer still pending must be
  // removed before the popup goes.
  if (m_timerId != 0 && m_shell)
  {
    m_shell->RemoveTimer(m_timerId);
    m_timerId = 0;
  }
}

void CSaveGameInterf::OnEntrySelected(const CScenarioCatalogEntry& entry)
{
  // The first selection, made while the base constructor fills the list, does not reach this
  // override; the constructor offers that name itself. Later selections replace whatever was
  // typed.
  if (m_name != nullptr)
  {
    m_name->SetText(SaveNameOfPath(entry.path.c_str()).c_str());
    m_name->Invalidate();
  }
}

void CSaveGameInterf::OnSave()
{
  // A save is already waiting for its timer; a second one would overwrite the timer id and leave
  // the first timer without an owner.
  if (m_timerId != 0)
  {
    return;
  }
  if (m_animWasOn)
  {
    EnableMapAnimation(false);
  }
  const std::string typed = m_name != nullptr ? m_name->GetText() : "";
  const std::vector<std::string> existing = SaveNamesOf(GetCatalog());
  switch (CheckSaveName(typed, existing))
  {
  case SaveNameCheck::kEmpty:
  {
    auto* box = new CKelmoraMsgBox(InterfText(CKelmoraID("X003TA0002")), kSaveBoxOneButton,
                                   new CKelMsgBoxButtonHandlerStd, nullptr, false);
    if (CInterfManager* interfaces = CInterfManager::Find())
    {
      interfaces->ShowInterface(box);
    }
    return;
  }
  case SaveNameCheck::kOverwrite:
    // The name is worked out now and captured by value, since the locals are gone when the answer
    // comes. It takes the spelling of the existing save: with "Autumn" in the list and "autumn"
    // typed, "Autumn" is written, so that file is replaced even where file names differ by case.
    Ask(SaveQuestionText("X005TA0656", typed).c_str(),
        [this, name = SaveNameToWrite(typed, existing)]
        {
          m_saving = name;
          StartSave();
        });
    return;
  case SaveNameCheck::kNew:
    m_saving = typed;
    StartSave();
    return;
  }
}

void CSaveGameInterf::StartSave()
{
  CTaskManager* tasks = GetTaskManager();
  // The notice goes to the task manager first; the save itself is requested only when the timer
  // fires, 2000 ms later.
  tasks->SetTask(new CTaskMsgBox(tasks, InterfText(CKelmoraID("X003TA0003")), kSaveBoxNoButton, nullptr,
                                 nullptr, false));
  if (m_shell)
  {
    m_timerId = m_shell->AddTimer(new CTimerHandlerTempl<CSaveGameInterf>(this, &CSaveGameInterf::OnTimer),
                                  kSaveDelayMs);
  }
}

void CSaveGameInterf::OnTimer()
{
  if (m_timerId == 0)
  {
    return;
  }
  // Makes the timer fire once. The id is cleared before the save is requested, so the destructor
  // will not remove the same timer again.
  m_shell->RemoveTimer(m_timerId);
  m_timerId = 0;
  if (CPhaseGame* phase = GetPhaseGame())
  {
    phase->SaveGame(m_saving.c_str());
  }
}

void CSaveGameInterf::OnCommandStart(CCommandMsg* command)
{
  // Other commands arrive here too and are ignored; the cast below relies on this type check.
  if (command == nullptr || command->GetType() != kCmdGameSaved)
  {
    return;
  }
  if (m_animWasOn)
  {
    EnableMapAnimation(true);
  }
  ITask* opening = GetOpeningTask();
  // Success closes the popup, and so does a failure with no opening task to put a message in its
  // place.
  if (static_cast<const CCmdGameSavedMsg*>(command)->IsSaved() || opening == nullptr)
  {
    Close();
    return;
  }
  ReplacePopupTask(opening,
                   new CTaskMsgBox(opening->GetTaskManager(), InterfText(CKelmoraID(TextId::kSaveFailed)),
                                   kSaveBoxOneButton, nullptr, nullptr, false));
}

void CSaveGameInterf::OnDelete()
{
  const CScenarioCatalogEntry* entry = Selected();
  if (entry == nullptr || GetCatalog().GetCount() == 0)
  {
    return;
  }
  // The path is copied because the question is answered later: the file deleted is then the one
  // named in the question, even if the selection has changed by that time.
  const std::string path = entry->path.c_str();
  Ask(SaveQuestionText("X005TA0659", SaveNameOfPath(path.c_str())).c_str(),
      [this, path]
      {
        DeleteFile(path);
        RebuildCatalog();
      });
}

void CSaveGameInterf::DeleteFile(const std::string& path)
{
  // With an error code remove does not throw. It also returns false when the file did not exist,
  // so that case is logged as well, and the caller reads the folder again either way.
  std::error_code error;
  if (!std::filesystem::remove(path, error))
  {
    const std::string line = "Saved Games: Error deleting file '" + path + "'";
    WriteLog(line.c_str());
  }
}

void CSaveGameInterf::OnClose()
{
  Close();
}

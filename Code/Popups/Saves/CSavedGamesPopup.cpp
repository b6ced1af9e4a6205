/*
 * Reads the save folder into a catalogue and shows it through list callbacks: the list asks for
 * the text of a line by index, and a selection updates the description before the derived popup is
 * told. List indexes are catalogue indexes, so the item count must be set again whenever the
 * catalogue is replaced. A double click goes to the derived popup's confirm action, the same one
 * its main button runs.
 */
#include "Popups/Saves/CSavedGamesPopup.h"

#include "App/Phases/CPhaseGame.h"
#include "App/Shell/CKelmora.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CTLBoxGetTextHandler.h"
#include "Interface/Lists/CTextListBox.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Saves/SaveNames.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/Storage/CScenarioCatalog.h"
#include "Sound/SoundEffect.h"

namespace
{

std::unique_ptr<CScenarioCatalog> ReadSavedGames()
{
  const std::string& folder = CKelmora::GetInstance().GetSettings().GetSaveGameFolder();
  return std::make_unique<CScenarioCatalog>(nullptr, folder.c_str(), nullptr, nullptr);
}
}

CSavedGamesPopup::CSavedGamesPopup(const char* dialogName, ITask* openingTask, CPhaseGame* phase,
                                   const char* listName, const char* titleTextId)
    : CKelPopupInterf(dialogName, openingTask, phase), m_phaseGame(phase), m_catalog(ReadSavedGames())
{
  CDialogInterf* dialog = GetDialog();
  SetControlText(dialog, "TXT_TITLE", InterfText(CKelmoraID(titleTextId)), NewEraser());
  // Filling the list selects its first line, whose description then shows.
  SetControlText(dialog, "TXT_DESCRIPTION", "", NewEraser());
  m_list =
      BindTextListBox(dialog, listName, dialogName,
                      new CTLBoxGetTextHandlerTempl<CSavedGamesPopup>(this, &CSavedGamesPopup::GetLineText));
  if (m_list != nullptr)
  {
    m_list->SetEraseBgHandler(NewEraser());
    m_list->SetSelectHandler(
        new CLBoxSelectHandlerTempl<CSavedGamesPopup>(this, &CSavedGamesPopup::OnSelect));
    m_list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CSavedGamesPopup>(this, &CSavedGamesPopup::OnDoubleClick));
    // Filled last, because this selects the first line and so calls OnSelect, which needs the
    // handlers and the catalogue in place. During this constructor OnEntrySelected still resolves
    // to the empty base version, so derived classes must handle the first selection themselves.
    m_list->SetItemCount(m_catalog->GetCount());
  }
  PlayPopupSound(SoundEffect::kOpenBook);
}

CSavedGamesPopup::~CSavedGamesPopup()
{
  PlayPopupSound(SoundEffect::kCloseBook);
}

CEraseBgHandler* CSavedGamesPopup::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

const CScenarioCatalogEntry* CSavedGamesPopup::Selected() const
{
  // The pointer refers to an entry of the current catalogue; do not keep it across RebuildCatalog.
  return m_list != nullptr ? m_catalog->GetEntry(m_list->GetSelectedIndex()) : nullptr;
}

void CSavedGamesPopup::RebuildCatalog()
{
  // The old catalogue is destroyed here, so the count is passed on at once to keep the list's
  // indexes matched to the new entries.
  m_catalog = ReadSavedGames();
  if (m_list != nullptr)
  {
    m_list->SetItemCount(m_catalog->GetCount());
    m_list->Invalidate();
  }
}

void CSavedGamesPopup::GetLineText(std::string& text, CTLBoxDisplayParm&, bool, int index)
{
  const CScenarioCatalogEntry* entry = m_catalog->GetEntry(index);
  text = entry != nullptr ? SaveNameOfPath(entry->path.c_str()) : std::string();
}

bool CSavedGamesPopup::OnSelect(int index, bool select, POINT*)
{
  const CScenarioCatalogEntry* entry = m_catalog->GetEntry(index);
  // Losing the selection, or an index without an entry, leaves the description as it was; the
  // handler still returns true.
  if (!select || entry == nullptr)
  {
    return true;
  }
  CDialogInterf* dialog = GetDialog();
  if (auto* box = FindControlAs<CTextBoxInterf>(dialog, "TXT_DESCRIPTION"))
  {
    box->SetText(SavedGameDescription(*entry).c_str());
    box->Invalidate();
  }
  OnEntrySelected(*entry);
  return true;
}

void CSavedGamesPopup::OnDoubleClick(int)
{
  // An empty list can still receive a double click, and then there is nothing to confirm.
  if (m_catalog->GetCount() > 0)
  {
    OnConfirm();
  }
}

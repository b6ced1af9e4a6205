/*
 * Fills the spell book with the local player's spells and serves three books, which differ in
 * their remembered page, in dimming and in whether the cast button is kept. The constructor builds
 * the pages and opens the page chosen from the one remembered for that book; the destructor stores
 * the page shown last. A cast is checked afresh, then either refused in a box over the book or
 * handed to a CTaskCastSpell that replaces the popup.
 */
#include "Popups/Spells/Book/CSpellCastInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CPictureRClickHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Tasks/ITask.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/SpellChecks.h"
#include "Strategic/Tasks/CTaskCastSpell.h"
#include "Strategic/Texts/GameTextIds.h"

namespace
{

// The pages the books were last closed on, for the whole run.
int g_spellCastPage = -1;
int g_spellKnownPage = -1;
int g_spellTradePage = -1;

// A reference is returned so that the constructor's read and the destructor's write reach the same
// variable. Each book has its own, and -1 stands for no page remembered yet.
int& RememberedSpellPage(CSpellCastInterf::Book book)
{
  switch (book)
  {
  case CSpellCastInterf::Book::kKnown:
    return g_spellKnownPage;
  case CSpellCastInterf::Book::kTrading:
    return g_spellTradePage;
  default:
    return g_spellCastPage;
  }
}

// The callers build a std::string or fill a placeholder from this, and a std::string must not be
// built from a null pointer.
const char* SpellCastText(const char* text)
{
  return text != nullptr ? text : "";
}
}

CSpellCastInterf::CSpellCastInterf(ITask* openingTask, CPhaseGame* phase)
    : CSpellCastInterf(openingTask, phase, Book::kCasting)
{
}

CSpellCastInterf::CSpellCastInterf(ITask* openingTask, CPhaseGame* phase, Book book)
    : CSpellBook("DLG_CAST_SPELL", openingTask, phase), m_book(book)
{
  // The pages must be filled before SelectLevel at the end, which asks for their counts and
  // entries.
  BuildSpellLists();
  SetText("TXT_AVAILABLE", InterfText(CKelmoraID(TextId::kSpellsByLevel)));
  CDialogInterf* dialog = GetDialog();
  if (auto* picture = FindControlAs<CPictureInterf>(dialog, "IMG_SPELL"))
    picture->SetRClickHandler(
        new CPictureRClickHandlerTempl<CSpellCastInterf>(this, &CSpellCastInterf::OnSpellRightClick),
        "IMG_SPELL");
  // The trading book puts its own button where the cast button stands.
  if (book == Book::kKnown)
    dialog->DeleteControl("BTN_CAST_SPELL");
  // Only the casting book dims the icons of spells that can't be cast now.
  if (book != Book::kCasting)
    SetFade(false);
  // The remembered page goes in as a wish, along with the pages themselves; it is -1 before this
  // book has been closed for the first time or after ForgetPages.
  SelectLevel(ChooseSpellPage(m_pages, RememberedSpellPage(book)));
}

CSpellCastInterf::~CSpellCastInterf()
{
  RememberedSpellPage(m_book) = GetPage();
}

int CSpellCastInterf::GetRememberedPage(Book book)
{
  return RememberedSpellPage(book);
}

void CSpellCastInterf::ForgetPages()
{
  g_spellCastPage = -1;
  g_spellKnownPage = -1;
  g_spellTradePage = -1;
}

void CSpellCastInterf::BuildSpellLists()
{
  const CKelmoraID* local = GetGame() != nullptr ? GetGame()->GetPlayerId() : nullptr;
  // Without a local player all pages are empty. Each rebuild replaces the vectors, so entry
  // pointers obtained from GetEntry before it are no longer valid.
  m_pages = local != nullptr ? BuildSpellPages(GetGame()->GetObjectMap(), *local) : SpellPages();
}

const SpellPageEntry* CSpellCastInterf::GetEntry(int page, int index) const
{
  // Null is the one answer for a bad page or a bad index, and callers test it rather than the
  // ranges.
  if (page < 0 || page >= kSpellPageCount)
    return nullptr;
  const std::vector<SpellPageEntry>& entries = m_pages[static_cast<std::size_t>(page)];
  return index >= 0 && index < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

int CSpellCastInterf::GetSpellCount(int page) const
{
  return page >= 0 && page < kSpellPageCount
             ? static_cast<int>(m_pages[static_cast<std::size_t>(page)].size())
             : 0;
}

CKelmoraID CSpellCastInterf::GetEntryId(int page, int index) const
{
  const SpellPageEntry* entry = GetEntry(page, index);
  return entry != nullptr ? entry->spell : CKelmoraID();
}

std::string CSpellCastInterf::GetEntryTitle(int page, int index) const
{
  const SpellPageEntry* entry = GetEntry(page, index);
  const TStrategicSpell* spell = entry != nullptr ? GetGlobalSpell(entry->spell) : nullptr;
  ky_string title(InterfText(CKelmoraID(TextId::kSpellBookTitle)));
  // When the entry or its spell is missing, the title's frame stays and the name in it is empty.
  ReplacePlaceholder(title, "%NAME%", spell != nullptr ? SpellCastText(spell->GetName()) : "");
  return title.c_str();
}

std::string CSpellCastInterf::GetEntryText(int page, int index) const
{
  const SpellPageEntry* entry = GetEntry(page, index);
  const TStrategicSpell* spell = entry != nullptr ? GetGlobalSpell(entry->spell) : nullptr;
  return spell != nullptr ? SpellCastText(spell->GetDescription()) : "";
}

void CSpellCastInterf::OnEntrySelected(int page, int index)
{
  const SpellPageEntry* entry = GetEntry(page, index);
  // The known-spells book has deleted its button, so there is nothing to set. Elsewhere the
  // castable flag comes from the last build of the pages.
  if (GetCastButton() != nullptr)
    SetCastEnabled(entry != nullptr && entry->castable);
}

void CSpellCastInterf::CastSpell(int page, int index)
{
  const SpellPageEntry* entry = GetEntry(page, index);
  const CKelPlayer* player = GetLocalPlayer();
  if (entry == nullptr || player == nullptr || GetGame() == nullptr)
    return;
  // The check is made again at the click, since the entry's flag dates from the last build. The
  // code, the entry and the player's bank together choose the refusal text; a null text id lets
  // the cast go on.
  const int code = CheckCanCastSpell(entry->spell, *player->GetId(), GetGame()->GetObjectMap());
  if (const char* refusal = SpellCastRefusalId(*entry, code, player->GetBank()))
  {
    Refuse(refusal);
    return;
  }
  // The book goes with its task; the map takes the target.
  ITask* opening = GetOpeningTask();
  // Without a manager no task can be made, and the book simply stays open.
  CTaskManager* manager = opening != nullptr ? opening->GetTaskManager() : nullptr;
  if (manager != nullptr)
    ReplacePopupTask(opening, new CTaskCastSpell(manager, *GetGame(), entry->spell));
}

void CSpellCastInterf::OnSpellRightClick(std::uint32_t message, const char*)
{
  CListBoxInterf* list = GetList();
  const int index = list != nullptr ? list->GetSelectedIndex() : -1;
  // The picture shows the list's chosen spell, so the selection decides which page of the
  // encyclopedia opens; the name passed in is not used.
  if (message == WM_RBUTTONDOWN && index >= 0 && GetEntry(GetPage(), index) != nullptr)
    GetGame()->ShowEncyclopedia(GetEntryId(GetPage(), index), 0);
}

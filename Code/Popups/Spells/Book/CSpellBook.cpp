/*
 * Runs a paged spell list whose contents come from the derived screen through pure virtual
 * methods. SelectLevel sets the page and passes its first entry to SelectEntry, which fills the
 * texts and lets the screen judge the cast button; the button and a double click both end in
 * OnCastButton and then CastSpell. The constructor only binds controls, because the derived part
 * does not exist yet: the derived constructor must build its lists and call SelectLevel itself.
 * Scenario changes rebuild the lists and try to keep the chosen row.
 */
#include "Popups/Spells/Book/CSpellBook.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/ITransImage.h"
#include "ImgLib/Sets/KelmoraIconImgs.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Controls/CPictureInterf.h"
#include "Interface/Controls/CRadioButtonInterf.h"
#include "Interface/Controls/CTextBoxInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/DialogControls.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CEraseBgHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Handlers/CLBoxSelectHandler.h"
#include "Interface/Handlers/CRButtonHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Texts/InterfText.h"
#include "Interface/Texts/TextInk.h"
#include "Interface/Utils/InterfBinders.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Spells/Rules/SpellPages.h"
#include "Popups/Tasks/ClosePopup.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Drawing/UnitDrawing.h"
#include "Strategic/Texts/GameTextIds.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <strings.h>

#include <memory>

namespace
{
// OnKey subtracts this digit to get a page: '1' gives page 0 and '3' gives page 2.
constexpr std::uint16_t kSpellBookFirstDigit = '1';
constexpr const char* kSpellBookCastDialog = "DLG_CAST_SPELL";

const char* const kSpellBookErased[] = {"TXT_AVAILABLE", "TXT_ORANGE",      "TXT_JAUNE",
                                        "TXT_ROUGE",     "TXT_BLANC",       "TXT_SPELL_INFO_2",
                                        "TXT_NO_SPELL",  "TXT_SPELL_STATS", "TXT_COST"};
const char* const kSpellBookErasedImages[] = {"IMG_MANA_ROUGE", "IMG_MANA_JAUNE", "IMG_MANA_ORANGE",
                                              "IMG_MANA_BLANC", "IMG_SPELL"};

// The first picture of the list, the others deleted.
ITransImage* SpellBookFirst(KelmoraIconImgs::ImageList& list)
{
  ITransImage* first = list.empty() ? nullptr : list.front();
  // Starting at 1 spares the picture that is returned; an empty list or a single picture deletes
  // nothing.
  for (std::size_t index = 1; index < list.size(); ++index)
    delete list[index];
  return first;
}

// The caller owns the returned picture: DrawEntry holds it in a unique_ptr, while SetSpellImage
// hands it to the picture control. Null comes back when there is no icon set or no picture for the
// spell.
ITransImage* SpellBookIcon(const CKelmoraID& spell, bool dimmed)
{
  SmartPtr<KelmoraIconImgs> icons = KelmoraIconImgs::Get();
  if (!icons)
    return nullptr;
  KelmoraIconImgs::ImageList list;
  if (dimmed)
    icons->GetSpellIconFaded(list, spell);
  else
    icons->GetSpellIcon(list, spell);
  return SpellBookFirst(list);
}

// The dialog's name, compared without regard to case, decides whether the radio group and the
// digit keys work.
bool IsCastBook(CDialogInterf* dialog)
{
  return dialog != nullptr && strcasecmp(dialog->GetName(), kSpellBookCastDialog) == 0;
}
}

CSpellBook::CSpellBook(const char* dialogName, ITask* openingTask, CPhaseGame* phase)
    : CKelPopupInterf(dialogName, openingTask, phase), m_game(phase)
{
  CDialogInterf* dialog = GetDialog();
  BindButton(dialog, "BTN_CAST_SPELL", dialogName,
             new CButtonIntHandlerTempl<CSpellBook>(this, &CSpellBook::OnCastButton), kEnterKey);
  // The wand screen's script names its way out as the OK button; only the
  // button the script has is bound, so that no missing button is reported.
  const bool okCloses = dialog != nullptr && dialog->FindControl("BTN_CLOSE") == nullptr &&
                        dialog->FindControl("BTN_OK") != nullptr;
  // When the script has neither button, BTN_CLOSE is the one asked for. Esc is tied to whichever
  // name is chosen.
  BindButton(dialog, okCloses ? "BTN_OK" : "BTN_CLOSE", dialogName,
             new CButtonIntHandlerTempl<CSpellBook>(this, &CSpellBook::OnClose), kEscapeKey);
  if (CListBoxInterf* list =
          BindListBoxDisplay(dialog, "LBOX_SPELL_LIST", dialogName,
                             new CLBoxDisplayHandlerTempl<CSpellBook>(this, &CSpellBook::DrawEntry)))
  {
    list->SetSelectHandler(new CLBoxSelectHandlerTempl<CSpellBook>(this, &CSpellBook::SelectEntry));
    list->SetRClickHandler(new CLBoxRClickHandlerTempl<CSpellBook>(this, &CSpellBook::OnListRightClick));
    list->SetDblClickHandler(new CLBoxDblClickHandlerTempl<CSpellBook>(this, &CSpellBook::OnListDoubleClick));
    // The script's rectangle is kept because SelectLevel shrinks the list to nothing on an empty
    // page and needs it to bring the list back.
    m_listRect = list->GetRect();
  }
  if (IsCastBook(dialog))
    BindRadioButton(dialog, "RAD_SPELL_LEVEL", dialogName,
                    new CRButtonHandlerTempl<CSpellBook>(this, &CSpellBook::OnRadio));
  // The texts start blank and get their erasers here once; SetText later passes no eraser.
  for (const char* name : kSpellBookErased)
    SetControlText(dialog, name, "", NewEraser());
  for (const char* name : kSpellBookErasedImages)
    SetControlEraser(dialog, name, NewEraser());
  ShowBankMana(GetLocalPlayer());
  PlayPopupSound(SoundEffect::kOpenBook);
}

CSpellBook::~CSpellBook()
{
  PlayPopupSound(SoundEffect::kCloseBook);
}

CEraseBgHandler* CSpellBook::NewEraser()
{
  return new CEraseBgHandlerTempl<CKelPopupInterf>(this, &CKelPopupInterf::EraseBackground);
}

const CKelPlayer* CSpellBook::GetLocalPlayer() const
{
  const CKelmoraID* local = m_game != nullptr ? m_game->GetPlayerId() : nullptr;
  return local != nullptr ? FindPlayer(m_game->GetObjectMap(), *local) : nullptr;
}

CListBoxInterf* CSpellBook::GetList() const
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CListBoxInterf>(dialog, "LBOX_SPELL_LIST");
}

CButtonInterf* CSpellBook::GetCastButton() const
{
  CDialogInterf* dialog = GetDialog();
  return FindControlAs<CButtonInterf>(dialog, "BTN_CAST_SPELL");
}

CRadioButtonInterf* CSpellBook::GetRadio() const
{
  CDialogInterf* dialog = GetDialog();
  if (!IsCastBook(dialog))
    return nullptr;
  return dynamic_cast<CRadioButtonInterf*>(dialog->FindControl("RAD_SPELL_LEVEL"));
}

void CSpellBook::SetCastEnabled(bool enabled)
{
  if (CButtonInterf* cast = GetCastButton())
  {
    // The button's state is the only record of whether casting is allowed; IsCastEnabled reads it
    // back from here.
    cast->SetState(enabled ? IS_NORMAL : IS_DISABLED);
    cast->Invalidate();
  }
}

bool CSpellBook::IsCastEnabled() const
{
  CButtonInterf* cast = GetCastButton();
  // A book without the button counts as disabled, so a double click casts nothing there.
  return cast != nullptr && cast->GetState() != IS_DISABLED;
}

void CSpellBook::SetText(const char* name, const std::string& text)
{
  if (CTextBoxInterf* box = SetControlText(GetDialog(), name, text.c_str(), nullptr))
    box->Invalidate();
}

void CSpellBook::SetSpellImage(const CKelmoraID* spell)
{
  CDialogInterf* dialog = GetDialog();
  auto* picture = FindControlAs<CPictureInterf>(dialog, "IMG_SPELL");
  if (picture == nullptr)
    return;
  // A null spell clears the picture.
  picture->SetImage(spell != nullptr ? SpellBookIcon(*spell, false) : nullptr);
  picture->Invalidate();
}

void CSpellBook::ShowBankMana(const CKelPlayer* player)
{
  if (player == nullptr)
    return;
  for (const SManaControl& mana : kManaControls)
    SetText(mana.text, CurrencyKindText(player->GetBank(), mana.kind));
}

void CSpellBook::SelectLevel(int page)
{
  // A page out of range is ignored and the current one stays.
  if (page < 0 || page >= kSpellPageCount)
    return;
  // m_page must be set before the radio group is touched: if the group reports the new selection,
  // OnRadio finds it equal to m_page and does not come back here.
  m_page = page;
  if (CRadioButtonInterf* radio = GetRadio(); radio != nullptr && radio->GetSelected() != page)
    radio->SetSelected(page);
  const int count = GetSpellCount(page);
  CListBoxInterf* list = GetList();
  if (list != nullptr)
  {
    // With no entries the list gets an empty rectangle, so it takes no room where the "no spell"
    // text is shown.
    list->SetRect(count > 0 ? m_listRect : RECT{0, 0, 0, 0});
    list->SetItemCount(count);
    if (count > 0)
      list->SetSelectedIndex(0);
    list->Invalidate();
  }
  // This is only the first answer, by count; SelectEntry below calls OnEntrySelected, which may
  // still disable the button for the chosen spell. The order must stay, or the count would
  // overrule that verdict.
  SetCastEnabled(count > 0);
  if (count == 0)
  {
    for (const char* name : {"TXT_SPELL_INFO_2", "TXT_SPELL_STATS", "TXT_COST"})
      SetText(name, "");
    SetSpellImage(nullptr);
    SetText("TXT_NO_SPELL", InterfText(CKelmoraID("X005TA0430")));
  }
  else
  {
    SetText("TXT_NO_SPELL", "");
    // The first entry's details, also when the list kept its selection.
    SelectEntry(0, true, nullptr);
  }
  // The flag swallows one page sound: for the first showing, and again for each rebuild in
  // OnObjectChanged.
  if (m_firstLevel)
    m_firstLevel = false;
  else
    PlayPopupSound(SoundEffect::kBookPopup);
  Invalidate();
}

void CSpellBook::OnRadio(int index)
{
  // Choosing the page already shown is no page turn, so it neither resets the row nor makes a
  // sound.
  if (index != m_page)
    SelectLevel(index);
}

bool CSpellBook::SelectEntry(int index, bool select, POINT*)
{
  // An index outside the page changes nothing, yet the method still returns true. With select
  // false only the title and the screen's hook are updated, and the picture, stats and cost stay
  // as they were.
  if (index >= 0 && index < GetSpellCount(m_page))
  {
    SetText("TXT_SPELL_INFO_2", GetEntryTitle(m_page, index));
    OnEntrySelected(m_page, index);
    if (select)
      ShowSpellDetails(GetEntryId(m_page, index));
  }
  return true;
}

void CSpellBook::ShowSpellDetails(const CKelmoraID& spellId)
{
  // An invalid id and an unknown spell are treated alike: the picture, title, stats and cost are
  // all cleared.
  const TStrategicSpell* spell = spellId.IsValid() ? GetGlobalSpell(spellId) : nullptr;
  SetSpellImage(spell != nullptr ? &spellId : nullptr);
  if (spell == nullptr)
  {
    for (const char* name : {"TXT_SPELL_INFO_2", "TXT_SPELL_STATS", "TXT_COST"})
      SetText(name, "");
    return;
  }
  ky_string title(InterfText(CKelmoraID(TextId::kSpellBookTitle)));
  ReplacePlaceholder(title, "%NAME%", spell->GetName() != nullptr ? spell->GetName() : "");
  SetText("TXT_SPELL_INFO_2", title.c_str());
  SetText("TXT_SPELL_STATS", DescribeSpellText(*spell));
  const CKelPlayer* player = GetLocalPlayer();
  // The cost depends on the player's lord, so without a player or a lord the cost text is blank.
  const CCurrency* cost = player != nullptr && player->GetLordId() != nullptr
                              ? spell->GetCastingCost(*player->GetLordId())
                              : nullptr;
  SetText("TXT_COST", cost != nullptr ? SpellCostText(*cost, ManaOrder::kBook) : std::string());
}

void CSpellBook::DrawEntry(IDisplay* display, const RECT* rect, InterfaceState, int index, bool selected)
{
  if (display == nullptr || rect == nullptr)
    return;
  // The row is drawn from its own origin, so the background is shifted back by the row's place: a
  // row at 40, 100 uses the offset -40, -100. It is erased before the index test, so rows past the
  // last entry still get their background.
  EraseBackground(display, POINT{-rect->left, -rect->top}, *rect);
  if (index < 0 || index >= GetSpellCount(m_page))
    return;
  const CKelmoraID spell = GetEntryId(m_page, index);
  const CKelmoraID* local = m_game != nullptr ? m_game->GetPlayerId() : nullptr;
  // Without a local player there is nobody to check against, and the code is taken as 0.
  const int code = local != nullptr ? CheckCanCastSpell(spell, *local, m_game->GetObjectMap()) : 0;
  const std::unique_ptr<ITransImage> icon(SpellBookIcon(spell, IsSpellIconDimmed(code, m_fade)));
  const IDisplay::SSize* size = display->GetSize();
  int left = 0;
  if (icon)
  {
    const RECT clip{0, 0, size->width, size->height};
    // The icon is centred vertically: a row 60 high and an icon 40 high put it at (60 - 40) / 2 =
    // 10. The text then starts at the icon's width, or at 0 when there is no icon.
    icon->Draw(display, POINT{0, (size->height - icon->GetHeight()) / 2}, &clip);
    left = icon->GetWidth();
  }
  DrawEntryText(display, left, 4, index);
  if (selected)
    DrawHighlightFrame(display);
}

void CSpellBook::DrawEntryText(IDisplay* display, int left, int rightMargin, int index)
{
  if (display == nullptr)
    return;
  const IDisplay::SSize* size = display->GetSize();
  const std::string text = "\\vC;" + GetEntryTitle(m_page, index) + "\n" + GetEntryText(m_page, index);
  // The margin is taken off the right edge only: with left 40, margin 4 and a row 300 wide, the
  // text runs from 40 to 296.
  DrawInkText(display, RECT{left, 0, size->width - rightMargin, size->height}, text.c_str());
}

void CSpellBook::OnCastButton()
{
  // While the refusal box is open a further cast is ignored, which covers the button and the
  // double click alike.
  if (!IsCastEnabled() || m_refusal.IsOpen())
    return;
  CListBoxInterf* list = GetList();
  // Without a list the index is -1 and fails the range test below.
  const int index = list != nullptr ? list->GetSelectedIndex() : -1;
  if (index >= 0 && index < GetSpellCount(m_page))
    CastSpell(m_page, index);
}

void CSpellBook::OnListDoubleClick(int index)
{
  // The index only tells that an entry was hit; what gets cast is the list's selected entry, read
  // in OnCastButton.
  if (index >= 0 && IsCastEnabled())
    OnCastButton();
}

void CSpellBook::OnListRightClick(unsigned message, int index, const POINT&)
{
  if (message == WM_RBUTTONDOWN && index >= 0 && index < GetSpellCount(m_page) && m_game != nullptr)
    m_game->ShowEncyclopedia(GetEntryId(m_page, index), 0);
}

void CSpellBook::Refuse(const char* textId)
{
  m_refusal.Tell(InterfText(CKelmoraID(textId)));
}

void CSpellBook::OnClose()
{
  Close();
}

int CSpellBook::OnKey(std::uint16_t key, std::uint16_t keyData)
{
  if (IsCastBook(GetDialog()) && key >= kSpellBookFirstDigit && key < kSpellBookFirstDigit + kSpellPageCount)
    SelectLevel(key - kSpellBookFirstDigit);
  // The base gets the key in any case, also after a digit has turned the page.
  return CKelPopupInterf::OnKey(key, keyData);
}

void CSpellBook::OnObjectChanged(IKelScenarioObject* object)
{
  const CKelmoraID* id = object != nullptr ? object->GetId() : nullptr;
  if (id == nullptr)
    return;
  const int type = id->GetType();
  // Known spells, items and stacks can all alter what the pages hold, so a change to one of them
  // rebuilds the lists.
  if (type == CPlayerKnownSpells::kIdType || type == CKelItem::kIdType || type == CKelStack::kIdType)
  {
    BuildSpellLists();
    CListBoxInterf* list = GetList();
    // The chosen row must be read before SelectLevel, which moves the selection to row 0.
    const int kept = list != nullptr ? list->GetSelectedIndex() : -1;
    // A rebuild is no page turn: it makes no sound.
    m_firstLevel = true;
    SelectLevel(m_page);
    // The old row is kept by position, not by spell, and only if the page still has it: with row 4
    // chosen and 3 entries left, the first entry stays chosen.
    if (list != nullptr && kept >= 0 && kept < GetSpellCount(m_page))
    {
      list->SetSelectedIndex(kept);
      SelectEntry(kept, true, nullptr);
    }
    Invalidate();
  }
  else if (type == CKelPlayer::kIdType)
  {
    const CKelmoraID* local = m_game != nullptr ? m_game->GetPlayerId() : nullptr;
    // Only the local player's mana is on show, so other players' refreshes are passed over.
    if (local != nullptr && *local == *id)
    {
      ShowBankMana(GetLocalPlayer());
      Invalidate();
    }
  }
}

/*
 * Turns a spell dropped on the list into a purchase that spans two calls. Drop stores the site and
 * spell in the pending fields, checks the player's bank and asks a question; the answer handler
 * reads those fields back and sends the purchase through the game phase. A bought spell joins
 * m_spells, and RebuildPictures brings m_pictures and the list box's line count in step with it.
 * The list box then calls back for drawing and right clicks with a line number that indexes these
 * vectors.
 */
#include "Popups/DragDrop/Inventories/CKelNewSpellList.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/World/TStrategicSpell.h"
#include "Engine/Images/ITransImage.h"
#include "Interface/DragDrop/IKelDropManager.h"
#include "Interface/Handlers/CLBoxDisplayHandler.h"
#include "Interface/Handlers/CLBoxRClickHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/MsgBox/CKelMsgBoxButtonHandler.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Extensions/IKelSpellExt.h"
#include "Popups/DragDrop/Frames/DropState.h"
#include "Popups/DragDrop/Inventories/CDDListInventory.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"
#include "Sound/KelSound.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <algorithm>
#include <string>

namespace
{
constexpr std::int32_t kNewSpellListOneButton = 0;
constexpr std::int32_t kNewSpellListYesNo = 1;
constexpr int kNewSpellListFrameInset = 11;
}

CKelNewSpellList::CKelNewSpellList(IKelDropManager* manager, CKelDragDropInterf* screen,
                                   CListBoxInterf* listBox, IKelmoraObjectMap* map)
    : m_manager(manager), m_screen(screen), m_listBox(listBox), m_map(map)
{
  if (m_listBox)
  {
    m_listBox->SetDisplayHandler(
        new CLBoxDisplayHandlerTempl<CKelNewSpellList>(this, &CKelNewSpellList::DrawLine));
    m_listBox->SetRClickHandler(
        new CLBoxRClickHandlerTempl<CKelNewSpellList>(this, &CKelNewSpellList::OnRightClick));
    m_listBox->SetItemCount(0);
  }
}

CKelNewSpellList::~CKelNewSpellList() = default;

void CKelNewSpellList::OnRightClick(unsigned message, int line, const POINT&)
{
  // The line number comes from the list box, so it is checked against m_spells before it serves as
  // an index.
  if (message == WM_RBUTTONDOWN && line >= 0 && line < static_cast<int>(m_spells.size()) && m_screen)
    m_screen->ShowEncyclopedia(m_spells[static_cast<std::size_t>(line)], 0);
}

bool CKelNewSpellList::HitTest(const POINT& point)
{
  return m_listBox && IsInRect(m_listBox->GetRect(), point);
}

bool CKelNewSpellList::CanDrop(IKelDropSource* source, const POINT&)
{
  return QueryDropExtension<IKelSpellExt>(source) != nullptr;
}

void CKelNewSpellList::Draw(IDisplay* display)
{
  IKelDropSource* dragged = m_manager->GetDragSource();
  if (m_listBox == nullptr || dragged == nullptr)
    return;
  const RECT rect = m_listBox->GetRect();
  // CanDrop ignores the point here, so the frame depends just on whether the dragged source
  // carries a spell.
  if (!CanDrop(dragged, PointInside(rect, kNewSpellListFrameInset)))
    return;
  // The frame lies one pixel inside the list box: a box of 10, 20, 110, 220 gets a frame of 11,
  // 21, 109, 219.
  DrawDropFrame(display, RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1},
                DropState::Taken);
}

bool CKelNewSpellList::PlayerCanPay(const CKelmoraID& spellId) const
{
  const TStrategicSpell* spell = GetGlobalSpell(spellId);
  CPhase* phase = m_screen ? m_screen->GetPhase() : nullptr;
  const CKelmoraID* playerId = phase ? phase->GetPlayerId() : nullptr;
  const CKelPlayer* player = playerId ? FindPlayer(m_map, *playerId) : nullptr;
  // A missing spell, cost, screen, phase, player id or player counts as not being able to pay.
  // Drop relies on this: it reads the buy cost without a null test once this has returned true.
  return spell && spell->GetBuyCost() && player && !player->GetBank().IsAnyLess(*spell->GetBuyCost());
}

IKelDropSource* CKelNewSpellList::Drop(IKelDropSource* source, const POINT&)
{
  IKelSpellExt* spell = QueryDropExtension<IKelSpellExt>(source);
  IKelDropSource* dragged = m_manager->GetDragSource();
  if (spell == nullptr || spell->GetSpellId() == nullptr || spell->GetOwnerId() == nullptr)
    return dragged;
  // The answer handlers receive just the box and a yes or no, so both ids are copied here for
  // AnswerPurchase to find.
  m_pendingSite = *spell->GetOwnerId();
  m_pendingSpell = *spell->GetSpellId();
  const TStrategicSpell* record = GetGlobalSpell(m_pendingSpell);
  if (record == nullptr)
    return dragged;
  if (!PlayerCanPay(m_pendingSpell))
  {
    // The drag is not cancelled here but in AnswerRefusal, once the player has closed the message.
    m_manager->AskQuestion(
        InterfText(CKelmoraID("X005TA0577")), kNewSpellListOneButton,
        new CKelMsgBoxButtonHandlerTempl<CKelNewSpellList>(this, &CKelNewSpellList::AnswerRefusal));
    return dragged;
  }
  ky_string text(InterfText(CKelmoraID("X005TA0108")));
  ReplacePlaceholder(text, "%NAME%", record->GetName());
  ReplacePlaceholder(text, "%PRICE%", PriceText(*record->GetBuyCost()).c_str());
  m_manager->AskQuestion(
      text.c_str(), kNewSpellListYesNo,
      new CKelMsgBoxButtonHandlerTempl<CKelNewSpellList>(this, &CKelNewSpellList::AnswerPurchase));
  // The dragged source is returned on this path as on the refused ones; the spell is listed later,
  // from AnswerPurchase.
  return dragged;
}

void CKelNewSpellList::AnswerRefusal(CKelmoraMsgBox*, bool)
{
  m_manager->CancelDrag();
}

void CKelNewSpellList::AnswerPurchase(CKelmoraMsgBox*, bool yes)
{
  CPhaseGame* phase = m_screen ? m_screen->GetPhaseGame() : nullptr;
  // The order of the tests matters: the purchase is sent only after a yes and with a game phase,
  // and the spell is listed only if SiteBuySpell reports success.
  if (yes && phase && phase->SiteBuySpell(m_pendingSite, m_pendingSpell))
  {
    AddSpell(m_pendingSpell);
    if (SmartPtr<KelSound> sound = KelSound::Get())
      sound->PlaySound(SoundEffect::kBuyItem, nullptr);
  }
  // This runs on a no or a failed purchase too, so the list is refreshed whatever the answer.
  RebuildPictures();
}

void CKelNewSpellList::AddSpell(const CKelmoraID& spellId)
{
  // A spell already listed keeps its line and is not added again, though the pictures are still
  // rebuilt.
  if (std::find(m_spells.begin(), m_spells.end(), spellId) == m_spells.end())
    m_spells.push_back(spellId);
  RebuildPictures();
}

void CKelNewSpellList::RebuildPictures()
{
  m_pictures.clear();
  for (const CKelmoraID& spell : m_spells)
    m_pictures.emplace_back(CDDListInventory::MakeSpellIcon(spell));
  if (m_listBox)
    m_listBox->SetItemCount(static_cast<int>(m_spells.size()));
}

void CKelNewSpellList::DrawLine(IDisplay* display, const RECT* rect, InterfaceState, int line, bool)
{
  // The background is erased before the range check, so a line without a spell is still cleared of
  // what stood there.
  if (m_screen && rect)
    m_screen->EraseLineBackground(display, *rect);
  if (line < 0 || line >= static_cast<int>(m_spells.size()))
    return;
  if (m_pictures.size() > static_cast<std::size_t>(line))
    DrawLinePictureWhole(display, m_pictures[static_cast<std::size_t>(line)]);
  const TStrategicSpell* spell = GetGlobalSpell(m_spells[static_cast<std::size_t>(line)]);
  if (spell)
    DrawLineTextBesideIcon(display, std::string("\\vC;") + spell->GetName());
}

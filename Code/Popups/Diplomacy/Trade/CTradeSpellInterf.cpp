/*
 * Uses the spell book to choose a spell for sale. The constructor puts a trade button where the
 * cast button was, and the button, a double click and the inherited CastSpell all end in
 * TradeSelectedSpell. That method checks the chosen spell and hands it to the diplomacy screen,
 * together with the question and the capital's id, to open the price popup. SelectEntry appends
 * the buy cost to the details text.
 */
#include "Popups/Diplomacy/Trade/CTradeSpellInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Controls/CButtonInterf.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Interface/Handlers/CLBoxDblClickHandler.h"
#include "Interface/Lists/CListBoxInterf.h"
#include "Interface/Utils/InterfBinders.h"
#include "Interface/Utils/InterfUtils.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Diplomacy/View/CDiplomacyInterf.h"
#include "Popups/Screens/PopupControls.h"
#include "Popups/Spells/Rules/SpellPages.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Server/Rules/SpellChecks.h"
#include "Server/Rules/SpellChoices.h"
#include "Strategic/Texts/ObjectTexts.h"

#include <set>
#include <string>

// The receiver is not kept here: the diplomacy screen adds its selected player when it opens the
// price popup.
CTradeSpellInterf::CTradeSpellInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID&,
                                     CDiplomacyInterf* diplomacy)
    : CSpellCastInterf(openingTask, phase, Book::kTrading), m_diplomacy(diplomacy)
{
  CDialogInterf* dialog = GetDialog();
  if (dialog == nullptr)
    return;
  RECT place{};
  if (CInterface* cast = dialog->FindControl("BTN_CAST_SPELL"))
  {
    // The rectangle is copied before the button is deleted, because the trade dialog is placed at
    // its top left corner. Without a cast button the corner stays at 0, 0.
    place = cast->GetRect();
    dialog->DeleteControl("BTN_CAST_SPELL");
  }
  if (CDialogInterf* trade =
          CreateDialogInterf(dialog, "DLG_TRADE_SPELL", false, POINT{place.left, place.top}, SIZE{0, 0}))
  {
    TranslateToolTips(trade);
    if (CButtonInterf* button = BindButton(
            trade, "BTN_TRADE_SPELL", "DLG_TRADE_SPELL",
            new CButtonIntHandlerTempl<CTradeSpellInterf>(this, &CTradeSpellInterf::TradeSelectedSpell),
            kEnterKey))
      button->SetEraseBgHandler(NewEraser());
  }
  if (CListBoxInterf* list = GetList())
    list->SetDblClickHandler(
        new CLBoxDblClickHandlerTempl<CTradeSpellInterf>(this, &CTradeSpellInterf::OnDoubleClick));
  // The book chose its first spell before this screen could add the value.
  if (CListBoxInterf* list = GetList(); list != nullptr && list->GetSelectedIndex() >= 0)
    SelectEntry(list->GetSelectedIndex(), true, nullptr);
}

bool CTradeSpellInterf::SelectEntry(int index, bool select, POINT* point)
{
  const bool taken = CSpellCastInterf::SelectEntry(index, select, point);
  // When an entry is deselected or the index lies outside the page, the spell stays null and the
  // text is left as the base class set it.
  const TStrategicSpell* spell = select && index >= 0 && index < GetSpellCount(GetPage())
                                     ? GetGlobalSpell(GetEntryId(GetPage(), index))
                                     : nullptr;
  if (spell != nullptr && spell->GetBuyCost() != nullptr)
  {
    ky_string value;
    CurrencyText(*spell->GetBuyCost(), value);
    SetText("TXT_SPELL_STATS",
            DescribeSpellText(*spell) + ViewText("X005TA0607", {{"%VALUE%", value.c_str()}}));
  }
  return taken;
}

void CTradeSpellInterf::OnDoubleClick(int index)
{
  if (index >= 0)
    TradeSelectedSpell();
}

void CTradeSpellInterf::CastSpell(int, int)
{
  TradeSelectedSpell();
}

void CTradeSpellInterf::TradeSelectedSpell()
{
  CListBoxInterf* list = GetList();
  const int index = list != nullptr ? list->GetSelectedIndex() : -1;
  // An open refusal also blocks the trade, so repeated clicks do not stack messages.
  if (index < 0 || index >= GetSpellCount(GetPage()) || m_diplomacy == nullptr || GetRefusal().IsOpen())
    return;
  const CKelmoraID spell = GetEntryId(GetPage(), index);
  CPhaseGame* phase = GetGame();
  const IKelmoraObjectMap* map = phase->GetObjectMap();
  // The set is collected again on each attempt, so the check follows the current state of the map
  // and not the state when the book opened.
  std::set<CKelmoraID> spells;
  GetTransferableSpells(map, *phase->GetPlayerId(), nullptr, &spells);
  if (spells.count(spell) == 0)
  {
    Refuse("X005TA0638");
    return;
  }
  // The capital's id is passed on as the holder of the spell, so without a capital no offer is
  // made.
  const CCapital* capital = GetPlayerCapital(*phase->GetPlayerId(), map);
  if (capital == nullptr || capital->GetId() == nullptr)
    return;
  // For a value of 250 the question names 250 and 500, the same limits that CTradePriceInterf sets
  // for its amount.
  const int value = DiploThingValue(map, spell);
  const std::string question = ViewText("X005TA0320", {{"%NAME%", DiploThingName(map, spell)},
                                                       {"%PRICE%", GoldPriceText(value)},
                                                       {"%HIGHER%", std::to_string(2 * value)}});
  HideDiploPopup(this);
  m_diplomacy->OpenPriceScreen(question, spell, *capital->GetId());
}

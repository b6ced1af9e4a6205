/*
 * Lets the player pick how much gold to give another player and sends it through the game phase.
 * The base popup handles buttons and display, while SetAmount and GetStep are overridden here so
 * that the gift rule replaces the price rule. The player's gold is read from the object map
 * whenever it is needed, and a change to the player object refreshes the text, the maximum and the
 * amount together.
 */
#include "Popups/Diplomacy/Trade/CGiveResInterf.h"

#include "App/Phases/CPhaseGame.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/LoadedTables.h"
#include "Data/World/CGlobalVariables.h"
#include "Popups/Diplomacy/Rules/DiploTexts.h"
#include "Popups/Diplomacy/Rules/GoldAmounts.h"
#include "Popups/Diplomacy/Screens/DiploControls.h"
#include "Popups/Screens/PopupControls.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Sound/SoundEffect.h"

namespace
{
// The game's gift unit; 0 without game data.
int GiftUnit()
{
  const CGlobalVariables* vars = LoadedTable(&CGlobalData::GetGlobalVariables);
  return vars != nullptr ? vars->GetDiplomacyGold() : 0;
}
}

CGiveResInterf::CGiveResInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& receiver)
    : CPriceInterf("DLG_GIVE_RESOURCE", openingTask, phase), m_receiver(receiver)
{
  const IKelmoraObjectMap* map = phase->GetObjectMap();
  ShowReceiver();
  SetAction(ViewText("X005TA0329", {{"%PLAYER%", DiploPlayerName(map, m_receiver)}}).c_str());
  SetFaces(DiploLordPortrait(map, *phase->GetPlayerId(), false), DiploLordPortrait(map, m_receiver, false));
  SetMaximum(LocalGold());
  SetAmount(0);
}

// The receiver's portrait shows beside the item picture, which stays empty.
void CGiveResInterf::ShowReceiver()
{
  const IKelmoraObjectMap* map = GetGamePhase()->GetObjectMap();
  SetInfo(ViewText("X005TA0322", {{"%PLAYER%", DiploPlayerName(map, m_receiver)}}).c_str());
}

int CGiveResInterf::LocalGold() const
{
  const CPhaseGame* phase = GetGamePhase();
  return PlayerGold(FindObjectAs<CKelPlayer>(phase->GetObjectMap(), phase->GetPlayerId()));
}

void CGiveResInterf::SetAmount(int amount)
{
  // The limit passed is the gold owned now, not GetMaximum(), so the result does not depend on
  // SetMaximum having run first.
  ShowAmount(GiftAmount(amount, LocalGold(), GiftUnit()));
}

int CGiveResInterf::GetStep() const
{
  return GiftStep(GiftUnit());
}

void CGiveResInterf::OnAmountOk()
{
  if (GetAmount() > 0)
  {
    GetGamePhase()->GiveResource(m_receiver, GetAmount());
    PlayPopupSound(SoundEffect::kGiveGold);
  }
  Close();
}

void CGiveResInterf::OnFace1RightButton(std::uint32_t message)
{
  ShowPage(message, *GetGamePhase()->GetPlayerId());
}

void CGiveResInterf::OnFace2RightButton(std::uint32_t message)
{
  ShowPage(message, m_receiver);
}

void CGiveResInterf::OnObjectChanged(IKelScenarioObject* object)
{
  // Changes to other objects are ignored, since just this player's gold limits the gift.
  if (object == nullptr || object->GetId() == nullptr ||
      !CKelmoraID::Equal(object->GetId(), GetGamePhase()->GetPlayerId()))
    return;
  ShowReceiver();
  SetMaximum(LocalGold());
  // SetMaximum calls SetAmount just for an amount above the new maximum; this call applies the
  // gift rule in the other cases too.
  SetAmount(GetAmount());
  Invalidate();
}

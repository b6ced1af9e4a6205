/*
 * Supplies the ids of a mage tower's spells, filters out those the player knows and draws each
 * remaining line. The tower and the player's spell book are looked up through the object map on
 * each call, so no pointer to them is kept. Accepts finds the local player through the screen's
 * phase and leaves the decision to the static OffersTo, which can also be asked without a list.
 */
#include "Popups/DragDrop/Inventories/CDDMageInventory.h"

#include "App/Phases/CPhaseGame.h"
#include "Base/CCurrency.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/ky_string.h"
#include "Data/World/TStrategicSpell.h"
#include "Interface/Texts/InterfText.h"
#include "Popups/DragDrop/Inventories/LineTexts.h"
#include "Popups/Encyclopedia/Popup/CreateEncLayout.h"
#include "Popups/Screens/CKelDragDropInterf.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Server/Rules/PlayerMeans.h"
#include "Server/Rules/SpellChecks.h"

// Does not fill the lines: the derived display calls RefillAll in its own constructor, when its
// overrides can be reached.
CDDMageInventory::CDDMageInventory(IKelDropManager* manager, CKelDragDropInterf* screen,
                                   CListBoxInterf* listBox, const CKelmoraID* siteId, IKelmoraObjectMap* map)
    : CKelDropInventory(manager, listBox, siteId, map), m_screen(screen)
{
}

const CKelSiteMage* CDDMageInventory::FindMage() const
{
  const CKelmoraID* site = GetOwnerId();
  return site ? FindObjectAs<CKelSiteMage>(GetObjectMap(), site) : nullptr;
}

// The ids are copied out of the site, so the result stays valid when the site changes; a site that
// is not found gives an empty list.
std::vector<CKelmoraID> CDDMageInventory::GetContainerIds()
{
  const CKelSiteMage* mage = FindMage();
  return mage ? std::vector<CKelmoraID>(mage->Begin(), mage->End()) : std::vector<CKelmoraID>();
}

bool CDDMageInventory::Accepts(const CKelmoraID& id)
{
  CPhase* phase = m_screen ? m_screen->GetPhase() : nullptr;
  return OffersTo(GetObjectMap(), phase ? phase->GetPlayerId() : nullptr, id);
}

bool CDDMageInventory::OffersTo(const IKelmoraObjectMap* map, const CKelmoraID* playerId,
                                const CKelmoraID& spell)
{
  // Each lookup hands null on to the next, so one missing link leaves known null and the spell
  // offered. Only a book that holds the spell turns it down.
  const CKelPlayer* player = playerId ? FindPlayer(map, *playerId) : nullptr;
  const CKelmoraID* knownId = player ? player->GetKnownSpellsId() : nullptr;
  const CPlayerKnownSpells* known = knownId ? FindObjectAs<CPlayerKnownSpells>(map, knownId) : nullptr;
  return known == nullptr || !known->Contains(spell);
}

int CDDMageInventory::GetPageMode() const
{
  return EncFlags::kBuyCost;
}

ITransImage* CDDMageInventory::MakeLinePicture(const CKelmoraID& id)
{
  return MakeSpellIcon(id);
}

// Beside the spell's icon: its name, its price and how to buy it.
void CDDMageInventory::DrawItemLine(IDisplay* display, const RECT*, InterfaceState, int line, bool)
{
  // The line is used directly as an index into GetIds, so it must be in range before the lookup.
  if (line < 0 || line >= GetLineCount())
    return;
  const TStrategicSpell* spell = GetGlobalSpell(GetIds()[static_cast<std::size_t>(line)]);
  if (spell == nullptr)
    return;
  ky_string price(InterfText(CKelmoraID("X005TA0249")));
  // The placeholder is replaced in the local copy of the text; a spell without a buy cost shows 0.
  ReplacePlaceholderInt(price, "%PRICE%", spell->GetBuyCost() ? spell->GetBuyCost()->Get(0) : 0);
  const std::string text = std::string("\\vC;") + spell->GetName() + "\n" + price.c_str() + "\n" +
                           InterfText(CKelmoraID("X005TA0495"));
  DrawLineTextBesideIcon(display, text);
}

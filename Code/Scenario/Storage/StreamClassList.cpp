/*
 * Fills the class registry with the scenario library's own classes, one static factory object for
 * each. The first look-up in StreamClassRegistry.cpp runs this function, and each factory then
 * enters itself under its stream name. From there a name read from a stream leads to the factory
 * that creates the object, and a live object's type leads back to the name to write. Later calls
 * find the statics already made and register nothing again. Because the function names every class
 * directly, a linker cannot drop a registration as unreferenced.
 */
#include "Scenario/Storage/StreamClassList.h"

#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioInfo.h"
#include "Scenario/Cities/CCapital.h"
#include "Scenario/Cities/CFortificationList.h"
#include "Scenario/Cities/CKelVillage.h"
#include "Scenario/Features/CKelCrystal.h"
#include "Scenario/Features/CKelCrystalList.h"
#include "Scenario/Features/CKelLandmark.h"
#include "Scenario/Features/CKelLandmarkList.h"
#include "Scenario/Features/CKelMission.h"
#include "Scenario/Features/CKelRoad.h"
#include "Scenario/Features/CKelRoadList.h"
#include "Scenario/Features/CKelRod.h"
#include "Scenario/Features/CKelRodList.h"
#include "Scenario/Features/CKelTomb.h"
#include "Scenario/Features/CKelTombList.h"
#include "Scenario/Features/CScenarioHint.h"
#include "Scenario/Features/CScenarioHintList.h"
#include "Scenario/Items/CKelBag.h"
#include "Scenario/Items/CKelBagList.h"
#include "Scenario/Items/CKelItem.h"
#include "Scenario/Items/CKelItemList.h"
#include "Scenario/Map/CKelmoraMap.h"
#include "Scenario/Map/CKelmoraMapBlock.h"
#include "Scenario/Map/CKelmoraMapFog.h"
#include "Scenario/Map/CKelmoraPlan.h"
#include "Scenario/Players/CKelDiplomacy.h"
#include "Scenario/Players/CKelPlayer.h"
#include "Scenario/Players/CKelPlayerList.h"
#include "Scenario/Players/CKelSpellCast.h"
#include "Scenario/Players/CKelSpellEffects.h"
#include "Scenario/Players/CPlayerBuildings.h"
#include "Scenario/Players/CPlayerKnownSpells.h"
#include "Scenario/Sites/CKelRuin.h"
#include "Scenario/Sites/CKelRuinList.h"
#include "Scenario/Sites/CKelSiteList.h"
#include "Scenario/Sites/CKelSiteMage.h"
#include "Scenario/Sites/CKelSiteMerchant.h"
#include "Scenario/Sites/CKelSiteMercs.h"
#include "Scenario/Sites/CKelSiteTrainer.h"
#include "Scenario/Stacks/CKelStack.h"
#include "Scenario/Stacks/CKelStackList.h"
#include "Scenario/Storage/CStreamRegister.h"
#include "Scenario/Units/CKelUnit.h"
#include "Scenario/Units/CKelUnitList.h"

// Every streamable class of the library, one registration each. The
// factories are function statics, so they are made (and registered) on the
// first call, in this order, whatever the link order of the library.
void RegisterScenarioStreamClasses()
{
  // The registry keeps plain pointers to these factories and does not own them, so they must
  // outlive every look-up; as function statics they last until the program ends, where ordinary
  // locals would leave dangling pointers on return. The template argument, the name and the
  // identifier type on a line must come from the same class: the name selects the factory, the
  // identifier type belongs to the check made before an object is created, and the class serves
  // the way back from object to name.
  static CStreamRegister<CKelmoraMap> s_map(CKelmoraMap::kClassName, CKelmoraMap::kIdType);
  static CStreamRegister<CKelmoraMapBlock> s_mapBlock(CKelmoraMapBlock::kClassName,
                                                      CKelmoraMapBlock::kIdType);
  static CStreamRegister<CKelmoraMapFog> s_fog(CKelmoraMapFog::kClassName, CKelmoraMapFog::kIdType);
  static CStreamRegister<CKelmoraPlan> s_plan(CKelmoraPlan::kClassName, CKelmoraPlan::kIdType);
  // A list and its elements are separate objects with their own names and identifier types, so
  // each needs a registration; the list's entry does not cover the items.
  static CStreamRegister<CKelItemList> s_itemList(CKelItemList::kClassName, CKelItemList::kIdType);
  static CStreamRegister<CKelItem> s_item(CKelItem::kClassName, CKelItem::kIdType);
  static CStreamRegister<CKelBagList> s_bagList(CKelBagList::kClassName, CKelBagList::kIdType);
  static CStreamRegister<CKelBag> s_bag(CKelBag::kClassName, CKelBag::kIdType);
  // The place of a line has no effect on look-ups by name or class, which go through keyed
  // indexes. It shows only in the order that ListStreamClasses returns.
  static CStreamRegister<CKelmoraScenario> s_scenario(CKelmoraScenario::kClassName,
                                                      CKelmoraScenario::kIdType);
  static CStreamRegister<CScenarioInfo> s_info(CScenarioInfo::kClassName, CScenarioInfo::kIdType);
  // The player stands before its list here, while items and bags follow theirs; either order
  // works, as no registration looks up another.
  static CStreamRegister<CKelPlayer> s_player(CKelPlayer::kClassName, CKelPlayer::kIdType);
  static CStreamRegister<CKelPlayerList> s_players(CKelPlayerList::kClassName, CKelPlayerList::kIdType);
  static CStreamRegister<CKelDiplomacy> s_diplomacy(CKelDiplomacy::kClassName, CKelDiplomacy::kIdType);
  static CStreamRegister<CPlayerKnownSpells> s_knownSpells(CPlayerKnownSpells::kClassName,
                                                           CPlayerKnownSpells::kIdType);
  static CStreamRegister<CPlayerBuildings> s_buildings(CPlayerBuildings::kClassName,
                                                       CPlayerBuildings::kIdType);
  static CStreamRegister<CKelUnitList> s_units(CKelUnitList::kClassName, CKelUnitList::kIdType);
  static CStreamRegister<CKelUnit> s_unit(CKelUnit::kClassName, CKelUnit::kIdType);
  // There is no entry for a general fortification: the village and the capital are registered as
  // the concrete classes, since the look-up by object compares the exact dynamic type and never
  // tries a base class.
  static CStreamRegister<CFortificationList> s_forts(CFortificationList::kClassName,
                                                     CFortificationList::kIdType);
  static CStreamRegister<CKelVillage> s_village(CKelVillage::kClassName, CKelVillage::kIdType);
  static CStreamRegister<CCapital> s_capital(CCapital::kClassName, CCapital::kIdType);
  static CStreamRegister<CKelRoadList> s_roads(CKelRoadList::kClassName, CKelRoadList::kIdType);
  static CStreamRegister<CKelRoad> s_road(CKelRoad::kClassName, CKelRoad::kIdType);
  static CStreamRegister<CKelTombList> s_tombs(CKelTombList::kClassName, CKelTombList::kIdType);
  static CStreamRegister<CKelTomb> s_tomb(CKelTomb::kClassName, CKelTomb::kIdType);
  static CStreamRegister<CScenarioHintList> s_hints(CScenarioHintList::kClassName,
                                                    CScenarioHintList::kIdType);
  static CStreamRegister<CScenarioHint> s_hint(CScenarioHint::kClassName, CScenarioHint::kIdType);
  // The mission has no list class beside it in this function, so a single line is enough.
  static CStreamRegister<CKelMission> s_mission(CKelMission::kClassName, CKelMission::kIdType);
  static CStreamRegister<CKelLandmarkList> s_landmarks(CKelLandmarkList::kClassName,
                                                       CKelLandmarkList::kIdType);
  static CStreamRegister<CKelLandmark> s_landmark(CKelLandmark::kClassName, CKelLandmark::kIdType);
  static CStreamRegister<CKelSpellEffects> s_effects(CKelSpellEffects::kClassName, CKelSpellEffects::kIdType);
  static CStreamRegister<CKelSpellCast> s_casts(CKelSpellCast::kClassName, CKelSpellCast::kIdType);
  static CStreamRegister<CKelStackList> s_stacks(CKelStackList::kClassName, CKelStackList::kIdType);
  static CStreamRegister<CKelStack> s_stack(CKelStack::kClassName, CKelStack::kIdType);
  // The four kinds of site each have a line for the same reason as the village and the capital. A
  // further kind without its own line would not be found through its base, and GetStreamClassName
  // would return false for its objects.
  static CStreamRegister<CKelSiteList> s_sites(CKelSiteList::kClassName, CKelSiteList::kIdType);
  static CStreamRegister<CKelSiteMerchant> s_merchant(CKelSiteMerchant::kClassName,
                                                      CKelSiteMerchant::kIdType);
  static CStreamRegister<CKelSiteMage> s_mage(CKelSiteMage::kClassName, CKelSiteMage::kIdType);
  static CStreamRegister<CKelSiteMercs> s_mercs(CKelSiteMercs::kClassName, CKelSiteMercs::kIdType);
  static CStreamRegister<CKelSiteTrainer> s_trainer(CKelSiteTrainer::kClassName, CKelSiteTrainer::kIdType);
  static CStreamRegister<CKelRuinList> s_ruins(CKelRuinList::kClassName, CKelRuinList::kIdType);
  static CStreamRegister<CKelRuin> s_ruin(CKelRuin::kClassName, CKelRuin::kIdType);
  static CStreamRegister<CKelRodList> s_rods(CKelRodList::kClassName, CKelRodList::kIdType);
  static CStreamRegister<CKelRod> s_rod(CKelRod::kClassName, CKelRod::kIdType);
  static CStreamRegister<CKelCrystalList> s_crystals(CKelCrystalList::kClassName, CKelCrystalList::kIdType);
  // A new class needs its header included above and a static of its own in this function, with a
  // name no other line uses: the registry refuses a second factory under a taken name and keeps
  // the first.
  static CStreamRegister<CKelCrystal> s_crystal(CKelCrystal::kClassName, CKelCrystal::kIdType);
}

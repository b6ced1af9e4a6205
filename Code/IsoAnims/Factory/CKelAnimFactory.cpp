/*
 * Creates the animation object for each map event and hands it over without starting it. Every
 * method passes on the same stored context, so all animations share one object map, local player
 * and speed settings. Identifiers and cells are not checked here. The notify pointer is passed on
 * unowned, so its target must outlive the animation or at least its end report.
 */
#include "IsoAnims/Factory/CKelAnimFactory.h"

#include "IsoAnims/Kinds/CKelIsoAnimBattle.h"
#include "IsoAnims/Kinds/CKelIsoAnimSpell.h"
#include "IsoAnims/Kinds/CKelIsoAppear.h"
#include "IsoAnims/Kinds/CKelIsoCityGrow.h"
#include "IsoAnims/Kinds/CKelIsoDying.h"
#include "IsoAnims/Kinds/CKelIsoRuin.h"
#include "IsoAnims/Kinds/CKelIsoTakeBag.h"
#include "IsoAnims/Move/CKelIsoAnimUnitMove.h"
#include "IsoAnims/Terrain/CKelAnimTerrain.h"

std::unique_ptr<CKelAnim> CKelAnimFactory::StackAppear(const CKelmoraID& stackId,
                                                       IIsoAnimNotify* notify) const
{
  return std::make_unique<CKelIsoAppear>(m_context, stackId, notify);
}

// The attacker comes before the target; both are identifiers of the same type, so the compiler
// would not catch a swap.
std::unique_ptr<CKelAnim> CKelAnimFactory::BattleStart(const CKelmoraID& attackerId,
                                                       const CKelmoraID& targetId,
                                                       IIsoAnimNotify* notify) const
{
  return std::make_unique<CKelIsoAnimBattle>(m_context, attackerId, targetId, notify);
}

std::unique_ptr<CKelAnim> CKelAnimFactory::CityGrow(const CKelmoraID& cityId, IIsoAnimNotify* notify) const
{
  return std::make_unique<CKelIsoCityGrow>(m_context, cityId, notify);
}

std::unique_ptr<CKelAnim> CKelAnimFactory::LootRuin(const CKelmoraID& ruinId, IIsoAnimNotify* notify) const
{
  return std::make_unique<CKelIsoRuin>(m_context, ruinId, notify);
}

std::unique_ptr<CKelAnim> CKelAnimFactory::StackDestroyed(const CKelmoraID& stackId, bool centre,
                                                          IIsoAnimNotify* notify) const
{
  // The removal frame is the constant of CKelIsoDying itself, shared with StackIllusion, so a
  // change there affects both.
  return std::make_unique<CKelIsoDying>(m_context, stackId, centre, CKelIsoDying::kRemovalFrame, notify);
}

// Gives the same animation as StackDestroyed with centre false; a change to CKelIsoDying therefore
// shows in both.
std::unique_ptr<CKelAnim> CKelAnimFactory::StackIllusion(const CKelmoraID& stackId,
                                                         IIsoAnimNotify* notify) const
{
  return std::make_unique<CKelIsoDying>(m_context, stackId, false, CKelIsoDying::kRemovalFrame, notify);
}

// The spell is aimed at a map cell, not at an element's identifier, so the caller must already
// have worked out the place.
std::unique_ptr<CKelAnim> CKelAnimFactory::CastSpell(const CKelmoraID& spellId, const MapPosition& target,
                                                     bool secondPhase, IIsoAnimNotify* notify) const
{
  return std::make_unique<CKelIsoAnimSpell>(m_context, spellId, target, secondPhase, notify);
}

// Also takes a cell instead of an identifier, so the bag itself is never named.
std::unique_ptr<CKelAnim> CKelAnimFactory::PickupBag(const MapPosition& cell, IIsoAnimNotify* notify) const
{
  return std::make_unique<CKelIsoTakeBag>(m_context, cell, notify);
}

std::unique_ptr<CKelAnim> CKelAnimFactory::MoveStack(const std::vector<MapPosition>& path,
                                                     const CKelmoraID& stackId, IIsoAnimNotify* notify,
                                                     bool acknowledge) const
{
  // The constructor wants the path before the stack and the flag after the notify target, the same
  // order as this method's parameters.
  return std::make_unique<CKelIsoAnimUnitMove>(m_context, path, stackId, notify, acknowledge);
}

std::unique_ptr<CKelAnim> CKelAnimFactory::TerrainChange(const LTerrainCategory& terrain,
                                                         const std::vector<MapPosition>& cells,
                                                         const MapPosition& position, bool centre,
                                                         IIsoAnimNotify* notify) const
{
  // The changed cells and the position are separate arguments: the position need not be one of the
  // cells, and nothing here checks that it is.
  return std::make_unique<CKelAnimTerrain>(m_context, terrain, cells, position, centre, notify);
}

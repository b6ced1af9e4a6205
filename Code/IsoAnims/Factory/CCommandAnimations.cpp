/*
 * Turns the client's animation requests into map animations. Each request converts its points to
 * map cells where it has any, then gives Make a small function that calls the matching factory
 * method. Make wires the animation to an adapter and returns it unstarted, so nothing is shown
 * until the caller calls Start. SpellEffectEvent and RemoveStackImage make no animation and answer
 * or act at once.
 */
#include "IsoAnims/Factory/CCommandAnimations.h"

#include "Engine/Map/CIsoEngine.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/ImgData.h"
#include "ImgLib/Tables/SpellImg.h"
#include "IsoAnims/Factory/CCommandAnimAdapter.h"

#include <vector>

namespace
{
MapPosition CommandAnimationsCell(const POINT& point)
{
  return MapPosition{point.x, point.y};
}

// Keeps the order and any duplicates, so a path stays in walking order; an empty list gives an
// empty vector.
std::vector<MapPosition> CommandAnimationsCells(const ky_vector<POINT>& points)
{
  std::vector<MapPosition> cells;
  cells.reserve(points.size());
  for (const POINT& point : points)
    cells.push_back(CommandAnimationsCell(point));
  return cells;
}
}

// The adapter comes first because the animation is constructed with a plain pointer to it.
// Returning the unique_ptr moves only the ownership, so that pointer stays valid. The adapter then
// owns the animation, and both go when the caller drops the result.
std::unique_ptr<ICommandAnim> CCommandAnimations::Make(ICommandAnimNotify* notify, const Maker& maker) const
{
  auto adapter = std::make_unique<CCommandAnimAdapter>(notify);
  adapter->SetAnimation(maker(m_factory, adapter.get()));
  return adapter;
}

std::unique_ptr<ICommandAnim> CCommandAnimations::MoveStack(const ky_vector<POINT>& path,
                                                            const CKelmoraID& stack, bool engaged,
                                                            ICommandAnimNotify* notify)
{
  // The function below captures this local by reference, which works because Make calls it before
  // returning and does not keep it.
  const std::vector<MapPosition> cells = CommandAnimationsCells(path);
  // The flag changes place and name on the way: engaged becomes the factory's last argument,
  // acknowledge.
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.MoveStack(cells, stack, target, engaged); });
}

std::unique_ptr<ICommandAnim> CCommandAnimations::StackDestroyed(const CKelmoraID& stack, bool centre,
                                                                 ICommandAnimNotify* notify)
{
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.StackDestroyed(stack, centre, target); });
}

std::unique_ptr<ICommandAnim> CCommandAnimations::StackAppear(const CKelmoraID& stack,
                                                              ICommandAnimNotify* notify)
{
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.StackAppear(stack, target); });
}

// Takes no centre flag, unlike StackDestroyed: the factory passes false for it.
std::unique_ptr<ICommandAnim> CCommandAnimations::StackIllusion(const CKelmoraID& stack,
                                                                ICommandAnimNotify* notify)
{
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.StackIllusion(stack, target); });
}

std::unique_ptr<ICommandAnim> CCommandAnimations::CastSpell(const CKelmoraID& spell, const POINT& target,
                                                            uint8_t flag, ICommandAnimNotify* notify)
{
  const MapPosition cell = CommandAnimationsCell(target);
  // Any flag other than 0 becomes true, the factory's secondPhase: 0 gives false, 1 and 2 both
  // give true. The notify target is called to here because target already names the cell.
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* to)
              { return factory.CastSpell(spell, cell, flag != 0, to); });
}

int CCommandAnimations::SpellEffectEvent(const CKelmoraID& spell)
{
  // The smart pointer holds the tables during the look-up; without loaded tables the answer is -1,
  // so callers must allow for a negative frame.
  const SmartPtr<ImgData> tables = ImgData::Get();
  return tables ? tables->GetSpells().GetTriggerFrame(spell) : -1;
}

std::unique_ptr<ICommandAnim> CCommandAnimations::TerrainChange(const LTerrainCategory& terrain,
                                                                const ky_vector<POINT>& tiles,
                                                                const POINT& centre, bool local,
                                                                ICommandAnimNotify* notify)
{
  const std::vector<MapPosition> cells = CommandAnimationsCells(tiles);
  const MapPosition position = CommandAnimationsCell(centre);
  // The local flag arrives in the factory as centre, next to the position made from the centre
  // point.
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.TerrainChange(terrain, cells, position, local, target); });
}

std::unique_ptr<ICommandAnim> CCommandAnimations::CityGrow(const CKelmoraID& city, ICommandAnimNotify* notify)
{
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.CityGrow(city, target); });
}

std::unique_ptr<ICommandAnim> CCommandAnimations::LootRuin(const CKelmoraID& ruin, ICommandAnimNotify* notify)
{
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.LootRuin(ruin, target); });
}

std::unique_ptr<ICommandAnim> CCommandAnimations::PickupBag(const POINT& cell, ICommandAnimNotify* notify)
{
  const MapPosition position = CommandAnimationsCell(cell);
  return Make(notify, [&](const CKelAnimFactory& factory, IIsoAnimNotify* target)
              { return factory.PickupBag(position, target); });
}

void CCommandAnimations::RemoveStackImage(const POINT& cell)
{
  // Acts on the STACKS layer of that one cell, and does nothing when there is no engine.
  if (const SmartPtr<CIsoEngine> engine = CIsoEngine::Get())
    engine->RemoveImage(SIsoCell{cell.x, cell.y}, LIsoLayer::STACKS);
}

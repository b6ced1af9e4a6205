#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <memory>

class ICommandAnim;
class ICommandAnimNotify;
class LTerrainCategory;

// The map animations of the server's commands, one maker per kind. The map
// display gives them to the client's command queue (CCommandQueue::
// SetAnimations); without them (a game with no map shown) every animated
// command ends at once. A maker may answer null: nothing to show.
class ICommandAnimations
{
public:
  virtual ~ICommandAnimations() = default;

  // The stack walks the path (start cell first). Engaged: the walk ends
  // where the stack meets what it will engage.
  virtual std::unique_ptr<ICommandAnim> MoveStack(const ky_vector<POINT>& path, const CKelmoraID& stack,
                                                  bool engaged, ICommandAnimNotify* notify) = 0;
  // The stack dies; the view goes there first unless another stack killed
  // it. The frame event 13 is the moment it leaves the map.
  virtual std::unique_ptr<ICommandAnim> StackDestroyed(const CKelmoraID& stack, bool centre,
                                                       ICommandAnimNotify* notify) = 0;
  virtual std::unique_ptr<ICommandAnim> StackAppear(const CKelmoraID& stack, ICommandAnimNotify* notify) = 0;
  // An illusion dispelled: the death without the view moving.
  virtual std::unique_ptr<ICommandAnim> StackIllusion(const CKelmoraID& stack,
                                                      ICommandAnimNotify* notify) = 0;
  virtual std::unique_ptr<ICommandAnim> CastSpell(const CKelmoraID& spell, const POINT& target, uint8_t flag,
                                                  ICommandAnimNotify* notify) = 0;
  // The frame event at which the spell's effect shows; -1 for none.
  virtual int SpellEffectEvent(const CKelmoraID& spell) = 0;
  // Local: the change is the local player's own spreading terrain.
  virtual std::unique_ptr<ICommandAnim> TerrainChange(const LTerrainCategory& terrain,
                                                      const ky_vector<POINT>& tiles, const POINT& centre,
                                                      bool local, ICommandAnimNotify* notify) = 0;
  virtual std::unique_ptr<ICommandAnim> CityGrow(const CKelmoraID& city, ICommandAnimNotify* notify) = 0;
  virtual std::unique_ptr<ICommandAnim> LootRuin(const CKelmoraID& ruin, ICommandAnimNotify* notify) = 0;
  virtual std::unique_ptr<ICommandAnim> PickupBag(const POINT& cell, ICommandAnimNotify* notify) = 0;
  // A stack that walked into a city is no longer drawn at its corner cell.
  virtual void RemoveStackImage(const POINT& cell) = 0;
};

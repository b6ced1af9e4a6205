#pragma once

#include "Data/Enums/Enumerations.h"
#include "IsoAnims/Base/CKelAnim.h"

#include <memory>
#include <vector>

// The entry of the client's animated commands: one maker per command kind.
// Each makes the animation with the command as its notify target; the
// command keeps it, calls Start, and on OnAnimEnd(null) (told once, maybe
// inside Start) completes and lets the animation go after the call returns
// (DeleteLater): for instance
//   m_anim = factory.MoveStack(path, stack, this, acknowledge);
//   m_anim->Start();
//   ...
//   void OnAnimEnd(C2DImage*) override { DeleteLater(m_anim.release()); Acknowledge(); }
class CKelAnimFactory
{
public:
  explicit CKelAnimFactory(const SAnimContext& context) : m_context(context) {}

  const SAnimContext& GetContext() const { return m_context; }

  // A stack shows up.
  std::unique_ptr<CKelAnim> StackAppear(const CKelmoraID& stackId, IIsoAnimNotify* notify) const;
  // A battle (or a noble action, by the attacker's leader) starts.
  std::unique_ptr<CKelAnim> BattleStart(const CKelmoraID& attackerId, const CKelmoraID& targetId,
                                        IIsoAnimNotify* notify) const;
  std::unique_ptr<CKelAnim> CityGrow(const CKelmoraID& cityId, IIsoAnimNotify* notify) const;
  std::unique_ptr<CKelAnim> LootRuin(const CKelmoraID& ruinId, IIsoAnimNotify* notify) const;
  // A stack is destroyed; centre asks the view to go there first.
  std::unique_ptr<CKelAnim> StackDestroyed(const CKelmoraID& stackId, bool centre,
                                           IIsoAnimNotify* notify) const;
  // An illusion is dispelled: the dying animation without centering.
  std::unique_ptr<CKelAnim> StackIllusion(const CKelmoraID& stackId, IIsoAnimNotify* notify) const;
  std::unique_ptr<CKelAnim> CastSpell(const CKelmoraID& spellId, const MapPosition& target, bool secondPhase,
                                      IIsoAnimNotify* notify) const;
  std::unique_ptr<CKelAnim> PickupBag(const MapPosition& cell, IIsoAnimNotify* notify) const;
  // A stack walks the path (its cells, start first).
  std::unique_ptr<CKelAnim> MoveStack(const std::vector<MapPosition>& path, const CKelmoraID& stackId,
                                      IIsoAnimNotify* notify, bool acknowledge) const;
  std::unique_ptr<CKelAnim> TerrainChange(const LTerrainCategory& terrain,
                                          const std::vector<MapPosition>& cells, const MapPosition& position,
                                          bool centre, IIsoAnimNotify* notify) const;

private:
  SAnimContext m_context;
};

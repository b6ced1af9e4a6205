/*
 * Offers the client's commands one call for each kind of map animation and hides the factory and
 * adapter behind ICommandAnim. The caller owns what it gets, must call Start itself, and hears of
 * frames and the end through the notify pointer it gave. That pointer is kept as it is, so its
 * target must live as long as the animation can still report.
 */
#pragma once

#include "Client/Animation/ICommandAnimations.h"
#include "IsoAnims/Factory/CKelAnimFactory.h"

#include <functional>

// The map animations the client's commands play, made by the animation
// factory over the map shown (the strategic screen gives them to the
// client's command queue while it shows the map).
class CCommandAnimations : public ICommandAnimations
{
public:
  // The context given here is used for every animation made later; no method replaces it, so
  // another map or player needs a new object.
  explicit CCommandAnimations(const SAnimContext& context) : m_factory(context) {}

  std::unique_ptr<ICommandAnim> MoveStack(const ky_vector<POINT>& path, const CKelmoraID& stack, bool engaged,
                                          ICommandAnimNotify* notify) override;
  std::unique_ptr<ICommandAnim> StackDestroyed(const CKelmoraID& stack, bool centre,
                                               ICommandAnimNotify* notify) override;
  std::unique_ptr<ICommandAnim> StackAppear(const CKelmoraID& stack, ICommandAnimNotify* notify) override;
  std::unique_ptr<ICommandAnim> StackIllusion(const CKelmoraID& stack, ICommandAnimNotify* notify) override;
  std::unique_ptr<ICommandAnim> CastSpell(const CKelmoraID& spell, const POINT& target, uint8_t flag,
                                          ICommandAnimNotify* notify) override;
  // A plain table look-up that starts nothing.
  int SpellEffectEvent(const CKelmoraID& spell) override;
  std::unique_ptr<ICommandAnim> TerrainChange(const LTerrainCategory& terrain, const ky_vector<POINT>& tiles,
                                              const POINT& centre, bool local,
                                              ICommandAnimNotify* notify) override;
  std::unique_ptr<ICommandAnim> CityGrow(const CKelmoraID& city, ICommandAnimNotify* notify) override;
  std::unique_ptr<ICommandAnim> LootRuin(const CKelmoraID& ruin, ICommandAnimNotify* notify) override;
  std::unique_ptr<ICommandAnim> PickupBag(const POINT& cell, ICommandAnimNotify* notify) override;
  void RemoveStackImage(const POINT& cell) override;

private:
  using Maker = std::function<std::unique_ptr<CKelAnim>(const CKelAnimFactory&, IIsoAnimNotify*)>;
  // Shared by all the methods that return an animation; the maker receives the adapter as notify
  // target and must hand it to the animation, or the command never hears the end.
  std::unique_ptr<ICommandAnim> Make(ICommandAnimNotify* notify, const Maker& maker) const;

  CKelAnimFactory m_factory;
};

#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Containers/ky_vector.h"
#include "Client/Commands/CAnimatedCommand.h"
#include "Client/Commands/CommandTypes.h"
#include "Data/Enums/Enumerations.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

// The terrain of some cells changes: around a fortification or rod whose
// terrain spreads (the player whose terrain spreads at the start of a turn;
// none for a dropped rod or a captured city). The terrain travels as its
// identifier.
class CCmdTerrainChangeMsg : public CommandImpl<CCmdTerrainChangeMsg, CAnimatedCommand, kCmdTerrainChange>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdTerrainChangeMsg@@";

  CCmdTerrainChangeMsg() = default;

  void Serialize(CKyStream& stream) override;
  CCmdTerrainChangeMsg(const ky_vector<POINT>& tiles, const LTerrainCategory& terrain, const POINT& centre,
                       const CKelmoraID* player);

  // The terrain constant; the empty constant for an identifier the game data
  // lacks.
  LTerrainCategory GetTerrain() const;

  const ky_vector<POINT>& GetTiles() const noexcept { return m_tiles; }
  int32_t GetTerrainId() const noexcept { return m_terrain; }
  const POINT& GetCentre() const noexcept { return m_centre; }
  const CKelmoraID* GetPlayer() const noexcept { return m_player.Get(); }

protected:
  std::unique_ptr<ICommandAnim> MakeAnimation(ICommandAnimations& animations) override;

private:
  ky_vector<POINT> m_tiles;
  int32_t m_terrain = LTerrainCategory().GetId();
  POINT m_centre{};
  SmartPtr<CKelmoraID> m_player;
};

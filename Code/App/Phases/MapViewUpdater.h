#pragma once

#include "Base/CKelmoraID.h"
#include "Scenario/Map/MapGeometry.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CFortification;
class CKelStack;
class CKelmoraMapBlock;
class CKelmoraMapFog;
class IKelScenarioObject;
class IKelmoraObjectMap;
class IMapViewDisplay;

// Keeps the strategic map's scene in step with the client's copy of the
// scenario: told of each changed object, it re-shows only what changed.
// For terrain and the local player's fog it keeps what it last showed and
// compares cell by cell; for stacks and fortifications it keeps the values
// their pictures depend on.
class MapViewUpdater
{
public:
  // Remembers every map block and the local player's fog as they are now.
  MapViewUpdater(const IKelmoraObjectMap* objectMap, const CKelmoraID& player,
                 std::unique_ptr<IMapViewDisplay> display);
  ~MapViewUpdater();
  MapViewUpdater(const MapViewUpdater&) = delete;
  MapViewUpdater& operator=(const MapViewUpdater&) = delete;

  // Re-shows what of the object changed, then redraws the map displays.
  // An unchanged stack is shown again unless onlyIfChanged; an unchanged
  // fortification never is.
  void OnObjectChanged(const IKelScenarioObject* object, bool onlyIfChanged);
  // Drops what was kept of a stack or fortification about to be erased.
  void Forget(const CKelmoraID& id);
  // The object is about to be erased: it is forgotten and taken off the
  // map, then the map displays are redrawn.
  void Erase(const IKelScenarioObject& object);

private:
  // Per cell of a block: the terrain and ground category ids.
  using BlockCells = std::array<std::pair<int32_t, int32_t>, 32>;
  struct FogCopy
  {
    int side = 0;
    std::vector<uint8_t> bits;
  };
  struct StackShown
  {
    bool invisible = false;
    bool leaderAlive = false;
    MapPosition position;
    int facing = 0;
    bool operator==(const StackShown&) const = default;
  };
  struct FortificationShown
  {
    bool hasStack = false;
    int ownerType = -1;
    int villageLevel = 0;
    bool operator==(const FortificationShown&) const = default;
  };

  static BlockCells CopyBlock(const CKelmoraMapBlock& block);
  static FogCopy CopyFog(const CKelmoraMapFog& fog);
  static bool FogBit(const FogCopy& fog, const MapPosition& cell);
  void OnMapBlockChanged(const CKelmoraMapBlock& block);
  void OnFogChanged(const CKelmoraMapFog& fog);
  void OnStackChanged(const CKelStack& stack, bool onlyIfChanged);
  void OnFortificationChanged(const CFortification& fortification);

  const IKelmoraObjectMap* m_objectMap;
  CKelmoraID m_player;
  CKelmoraID m_fogId;
  std::unique_ptr<IMapViewDisplay> m_display;
  std::map<CKelmoraID, BlockCells> m_blocks;
  std::unique_ptr<FogCopy> m_fog;
  std::map<CKelmoraID, StackShown> m_stacks;
  std::map<CKelmoraID, FortificationShown> m_fortifications;
};

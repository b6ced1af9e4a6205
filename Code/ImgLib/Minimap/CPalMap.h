#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Images/CImageProxy.h"
#include "Engine/Map/IIsoCBScroll.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"
#include "Scenario/Map/MapGeometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class CDisplayMemory;
class CFortification;
class CIsoEngine;
class CKelCrystal;
class CKelLandmark;
class CKelmoraMap;
class CKelStack;
class CPalMapInterf;
class IKelmoraObjectMap;
class IMapElement;
class ImageStore;

// The minimap: the whole map as an S x S picture (S from its pattern
// images) in the colours of each land, hidden where the local player has
// not looked, with marks for cities, stacks and crystals and the frame of
// the main view. Updates only store a class, a bit or a mark and set a
// dirty flag; the picture is rebuilt at the next Draw. One minimap exists
// at a time; it follows the engine's view as its scroll listener.
class CPalMap : public IIsoCBScroll
{
public:
  static constexpr int kLowestSide = 48;
  static constexpr int kHighestSide = 96;
  static constexpr int kClassCount = 7;
  static constexpr int kMarkCount = 19;
  // The class of a cell: 0 neutral lands, 1 human, 2 dwarf, 3 undead, 4
  // heretic, 5 neutral water, 6 neutral mountains.
  enum ETerrainClass : uint8_t
  {
    kNeutral,
    kHuman,
    kDwarf,
    kUndead,
    kHeretic,
    kWater,
    kMountain,
  };

  // False, nothing made, when a minimap exists, the side is outside 48..96,
  // there is no engine, or a pattern, the unexplored picture or a mark is
  // missing or of the wrong size.
  static bool Load(const SmartPtr<CIsoEngine>& engine, int side, ImageStore* images);
  static SmartPtr<CPalMap> Get();
  static void Release();
  ~CPalMap() override;
  CPalMap(const CPalMap&) = delete;
  CPalMap& operator=(const CPalMap&) = delete;

  // Every cell neutral and hidden, no marks; all of it to be redrawn. The
  // mountain landmarks stay.
  void Clear();
  void UpdateTerrainCell(const MapPosition& cell, const CKelmoraMap& map, const IKelmoraObjectMap* objectMap);
  void UpdateFogCell(const MapPosition& cell, bool fogged);
  void UpdateFortification(const CFortification& fortification, const CKelmoraID* viewer,
                           const IKelmoraObjectMap* objectMap, bool show);
  // Stacks inside a city and stacks without owner change nothing; another
  // player's invisible stack has no mark.
  void UpdateStack(const CKelStack& stack, const CKelmoraID* viewer, const IKelmoraObjectMap* objectMap,
                   bool show);
  void UpdateCrystal(const CKelCrystal& crystal, const CKelmoraID* viewer, const IKelmoraObjectMap* objectMap,
                     bool show);
  // Mountain landmarks only: their footprint shows the mountain pattern.
  void UpdateLandmark(const CKelLandmark& landmark, const CKelmoraID* viewer,
                      const IKelmoraObjectMap* objectMap, bool show);

  // Brings the picture up to date and copies it at the position, clipped,
  // with the view frame in colour 255.
  void Draw(IDisplay* display, const POINT& position, const RECT& clip);
  SIZE GetSize() const { return SIZE{m_pixels, m_pixels}; }
  int GetSide() const { return m_side; }
  // The cell under a point of the picture; (0, 0) outside it.
  SIsoCell PixelToCell(const POINT& point) const;

  void AddView(CPalMapInterf* view);
  void RemoveView(CPalMapInterf* view);
  // Invalidates every active view.
  void RedrawViews();
  void OnScroll(const SIsoCell& centre, CIsoEngine* engine) override;

  // For tests and the views: the class of a cell, whether it shows, the
  // mark of an object (-1 without one) and the view cell.
  uint8_t GetCellClass(const MapPosition& cell) const;
  bool IsCellVisible(const MapPosition& cell) const;
  int GetMarkIndex(const CKelmoraID& object) const;
  int GetMarkCount() const { return static_cast<int>(m_marks.size()); }
  const SIsoCell& GetViewCell() const { return m_view; }
  // The final picture (S x S, its pitch in *pitch) after bringing it up to
  // date; null when it cannot be locked.
  const uint8_t* GetPicture(int* pitch);

private:
  static constexpr int kGrid = 128;
  struct SMark
  {
    CKelmoraID id;
    int32_t x = 0, y = 0, right = 0, bottom = 0;
    int32_t index = 0;
  };
  struct SSurface;

  CPalMap() = default;
  bool LoadImages(ImageStore* images);
  static void SetMark(std::vector<SMark>& marks, const IMapElement& element, int index, bool show);
  void Update();
  void RebuildTerrain();
  void Compose();
  std::vector<int> PixelCells() const;
  void DrawViewFrame(uint8_t* pixels, const IDisplay::SSize& size, const POINT& position,
                     const RECT& clip) const;

  SmartPtr<CIsoEngine> m_engine;
  int m_side = 0;
  int m_pixels = 0;
  std::array<std::unique_ptr<SSurface>, kClassCount> m_patterns;
  CImageProxy m_unexplored;
  std::array<CImageProxy, kMarkCount> m_markImages;
  std::unique_ptr<SSurface> m_terrain;
  std::unique_ptr<SSurface> m_picture;
  std::vector<uint8_t> m_classes = std::vector<uint8_t>(kGrid * kGrid, 0);
  std::vector<uint8_t> m_fog = std::vector<uint8_t>(kGrid * kGrid / 8, 0);
  std::vector<SMark> m_marks;
  std::vector<SMark> m_landmarks;
  bool m_terrainDirty = true;
  bool m_fogDirty = true;
  bool m_objectsDirty = true;
  std::set<CPalMapInterf*> m_views;
  SIsoCell m_view;
};

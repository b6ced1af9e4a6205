#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Map/C2DDepthBucket.h"
#include "Engine/Map/C2DEngineMap.h"
#include "Engine/Map/C2DTarget.h"
#include "Engine/Map/C2DTileGrid.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

class C2DEngine;
class CUIManager;

// The engine map: the tile grid, the placed images in depth buckets with
// their index by identifier, the draw list of the current view, and the
// animation tick (an idle handler that animates the images added as
// animated every 66 ms of the shell's time while animation is on).
class C2DEngineMapImpl : public C2DEngineMap
{
public:
  static constexpr uint32_t kTickPeriod = 66;

  // Takes the default tile.
  C2DEngineMapImpl(C2DEngine* engine, C2DImage* defaultTile, SmartPtr<CUIManager> shell);
  ~C2DEngineMapImpl() override;

  bool SetTile(const POINT& point, C2DImage* tile) override;
  bool ClearTile(const POINT& point) override;
  C2DImage* GetImage(int16_t id) override;
  int16_t AddAnimatedImage(const POINT& point, int depth, C2DImage* image) override;
  int16_t AddImage(const POINT& point, int depth, C2DImage* image) override;
  bool RemoveImage(int16_t id) override;
  bool MoveImage(int16_t id, int depth, const POINT& point) override;
  void RemoveImagesAtDepth(int depth) override;
  void RemoveAllImages() override;

  // Draws the view of the surface (size: pitch, height) seen from origin:
  // the tiles, then the placed images in ascending depth.
  void Draw(uint8_t* pixels, const SIZE& size, const RECT& view, const POINT& origin);
  void EnableAnimation(bool enabled);
  bool IsAnimationEnabled() const { return m_animating; }
  // The idle step of the animation tick: names the next tick's time to the
  // shell and answers false (true without a shell, while there is work).
  bool OnTick();
  const C2DTileGrid& GetTiles() const { return *m_tiles; }

private:
  struct SIndexEntry
  {
    int16_t depth;
    bool animated;
  };
  struct SDrawEntry
  {
    C2DImage* image;
    int32_t x;
    int32_t y;
    bool clipped;
  };

  int16_t Place(const POINT& point, int depth, C2DImage* image, bool animated);
  // The next identifier that is neither 0 nor -1 nor in use; -1 when all are.
  int16_t NextId();
  C2DDepthBucket& BucketOf(int16_t depth);
  C2DDepthBucket* FindBucket(int16_t depth);
  void DrawTiles(C2DTarget& target, const RECT& view, const POINT& origin);
  void RebuildDrawList(const RECT& view, const POINT& origin);

  C2DEngine* m_engine;
  SmartPtr<CUIManager> m_shell;
  std::unique_ptr<C2DTileGrid> m_tiles;
  std::map<uint16_t, SIndexEntry> m_index;
  uint16_t m_lastId = 0;
  std::vector<C2DDepthBucket> m_buckets;
  std::list<C2DImage*> m_animated;
  std::list<C2DImage*>::iterator m_tickCursor;
  std::vector<SDrawEntry> m_drawList;
  bool m_dirty = false;
  POINT m_lastOrigin;
  RECT m_lastView;
  int m_tickHandler = 0;
  bool m_animating = false;
  uint32_t m_lastTick = 0;
};

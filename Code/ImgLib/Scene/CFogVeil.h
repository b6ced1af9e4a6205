#pragma once

#include "ImgLib/Images/CKelIsoImageBase.h"

#include <cstdint>
#include <memory>

class RleImage;

// The fog over one cell the player has not seen. The cell's fog tile thins
// out in a dither towards the neighbours that are seen; under it lies a
// ground of darkened mist over the whole cell, so that nothing of the cell
// (its water and coast, its trees, peaks and buildings) shows through the
// dither. The ground also rises over the cells behind that are under fog
// too, as high as a cell, and hides what the cell's tall pictures reach up
// into them. The veil is taller than the fog tile by kExtraRise rows, which
// lie above the tile.
class CFogVeil : public CKelIsoImageBase
{
public:
  // The mist of an unseen cell, the ground's pattern.
  struct SGround;
  // Which cells behind are under fog too: the one to the upper left (x - 1),
  // to the upper right (y - 1) and straight above (both).
  struct SBehind
  {
    bool left = false;
    bool right = false;
    bool above = false;
  };

  static constexpr int kExtraRise = 14;
  // How far above the cell's diamond the ground reaches over fogged cells.
  static constexpr int kRise = 28;

  // Takes the fog tile (owned); ground is the interior fog tile, whose
  // pattern the ground shows; darken maps an index to its darkened entry
  // (none: the ground is drawn plainly).
  CFogVeil(C2DImage* tile, const RleImage* ground, const uint8_t* darken, const SBehind& behind);
  ~CFogVeil() override;

  int GetHeight() override;
  int GetWidth() override;
  void Draw(C2DTarget* target, int x, int y) override;
  void DrawClipped(C2DTarget* target, int x, int y) override;
  void Animate() override;

  // What the ground puts at a pixel of the veil (x, y from its top-left
  // corner): -1 nothing, else the palette index. For the tests.
  int GroundAt(int x, int y) const;

private:
  void DrawGround(const C2DTarget& target, int x, int y) const;

  std::unique_ptr<C2DImage> m_tile;
  std::shared_ptr<const SGround> m_ground;
  const uint8_t* m_darken;
  SBehind m_behind;
};

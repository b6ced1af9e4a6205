#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>
#include <vector>

class ITransImage;

// The cursor shown over one interface: layers of pictures drawn in
// ascending layer number, each with its hot spot and an optional clip.
class CInterfCursor
{
public:
  struct SLayer
  {
    SmartPtr<ITransImage> image;
    std::int32_t layer = 0;
    POINT hotSpot;
    SmartPtr<RECT> clip;
  };

  CInterfCursor() = default;
  ~CInterfCursor();
  CInterfCursor(const CInterfCursor&) = delete;
  CInterfCursor& operator=(const CInterfCursor&) = delete;

  // Takes the image; null changes nothing. The layer's earlier entry goes.
  void SetImage(std::int32_t layer, ITransImage* image, const POINT& hotSpot, const RECT* clip);
  const std::vector<SLayer>& GetLayers() const { return m_layers; }

private:
  std::vector<SLayer> m_layers; // ascending layer numbers, each at most once
};

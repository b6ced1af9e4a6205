#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Engine/Images/ITransImage.h"

#include <cstdint>
#include <vector>

// Pictures centred in a frame: the frame picture of the kind (1 small unit
// frame, 2 large unit frame, 3 and 5 small frame, 4 building frame; 0 none)
// as the first layer, then the layers added, each centred in the box that
// holds them all.
class CBorderedImg : public ITransImage
{
public:
  explicit CBorderedImg(int frameKind);
  // Takes the image; null adds nothing.
  void AddLayer(ITransImage* image);
  static CBorderedImg* Create(int frameKind, ITransImage* image);
  // The frame picture's name of a kind; null for none.
  static const char* FrameName(int frameKind);

  void DrawToBits(uint8_t* pixels, const STarget& target, POINT position, const RECT* clip) override;
  void Draw(IDisplay* display, POINT position, const RECT* clip) override;
  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  // Every layer is valid (so is a box without layers).
  bool IsValid() override;
  int GetLayerCount() const { return static_cast<int>(m_layers.size()); }

private:
  int32_t m_width = 0;
  int32_t m_height = 0;
  std::vector<OwnerPtr<ITransImage>> m_layers;
};

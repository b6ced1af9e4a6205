/*
 * Keeps a cursor's layers sorted by number, replacing a layer that is set again. The clip is
 * copied, so the caller's rectangle may go.
 */
#include "Interface/Overlays/CInterfCursor.h"

#include "Engine/Images/ITransImage.h"

#include <algorithm>

CInterfCursor::~CInterfCursor() = default;

void CInterfCursor::SetImage(std::int32_t layer, ITransImage* image, const POINT& hotSpot, const RECT* clip)
{
  if (!image)
    return;
  std::erase_if(m_layers, [layer](const SLayer& entry) { return entry.layer == layer; });
  SLayer entry;
  entry.image.Reset(image);
  entry.layer = layer;
  entry.hotSpot = hotSpot;
  if (clip)
    entry.clip.Reset(new RECT(*clip));
  // Setting layer 2 among 0, 2 and 5 first leaves 0 and 5, then inserts before 5.
  auto place = std::find_if(m_layers.begin(), m_layers.end(),
                            [layer](const SLayer& other) { return other.layer >= layer; });
  m_layers.insert(place, std::move(entry));
}

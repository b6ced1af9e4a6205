#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Engine/Display/CDisplayMemory.h"
#include "Platform/Os/WinTypes.h"

// The screen area under an overlay (cursor, tooltip, chat), saved before the
// overlay draws and put back after. The buffer grows on demand, never shrinks.
class CSavedBackground
{
public:
  // False for a null display, a position outside the display or an empty
  // size; the caller keeps the rectangle inside the display.
  bool Save(IDisplay* display, POINT position, IDisplay::SSize size);
  // False for a null display or when nothing is saved.
  bool Restore(IDisplay* display);
  bool IsSaved() const { return m_saved; }
  POINT GetPos() const { return m_position; }
  IDisplay::SSize GetSize() const { return m_size; }

private:
  bool m_saved = false;
  OwnerPtr<CDisplayMemory> m_buffer;
  POINT m_position;
  IDisplay::SSize m_size;
};

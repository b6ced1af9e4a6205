#pragma once

#include <cstdint>

class IDisplay;

// Scoped access to a surface's pixels; the destructor unlocks.
class CDisplayLock
{
public:
  CDisplayLock() = default;
  CDisplayLock(const CDisplayLock&) = delete;
  CDisplayLock& operator=(const CDisplayLock&) = delete;
  ~CDisplayLock();

  // False when this lock already holds a display or pixels, or the display
  // is null; otherwise whether the display's lock succeeded.
  bool Lock(IDisplay* display);
  // False when no pixels are held; else whether the unlock succeeded.
  bool Unlock();
  uint8_t* GetPixels() const { return m_pixels; }
  IDisplay* GetDisplay() const { return m_display; }

private:
  IDisplay* m_display = nullptr;
  uint8_t* m_pixels = nullptr;
};

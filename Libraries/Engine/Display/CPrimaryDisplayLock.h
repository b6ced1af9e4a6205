#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IPrimaryDisplay.h"

// Scoped drawing on the screen: Begin takes the drawing surface of the
// global display, End marks the change and gives the surface back.
class CPrimaryDisplayLock
{
public:
  CPrimaryDisplayLock();
  ~CPrimaryDisplayLock();
  CPrimaryDisplayLock(const CPrimaryDisplayLock&) = delete;
  CPrimaryDisplayLock& operator=(const CPrimaryDisplayLock&) = delete;

  // False without a display, while drawing, or when no surface comes back.
  bool Begin();
  IDisplay* GetDisplay() const { return m_surface; }
  // False without a display or drawing; rect null marks the whole screen.
  bool End(const RECT* rect);

private:
  SmartPtr<IPrimaryDisplay> m_display;
  IDisplay* m_surface = nullptr;
};

/*
 * Turns an engine's redraw request into an Invalidate of the primary display with an empty
 * rectangle, dropped while disabled or without a display.
 */
#include "Engine/Map/C2DEngineDisplayRedraw.h"

#include "Engine/Display/IPrimaryDisplay.h"

C2DEngineDisplayRedraw::C2DEngineDisplayRedraw() : m_display(IPrimaryDisplay::Get()) {}

void C2DEngineDisplayRedraw::Invalidate()
{
  if (!m_enabled || !m_display)
    return;
  const RECT none{};
  m_display->Invalidate(&none);
}

SmartPtr<I2DEngineRedraw> CreateEngineRedraw()
{
  return SmartPtr<I2DEngineRedraw>(new C2DEngineDisplayRedraw());
}

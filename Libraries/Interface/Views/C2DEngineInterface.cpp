/*
 * Draws a 2D engine's view on request and keeps the overlay's view rectangle and enabled state in
 * step with the control.
 */
#include "Interface/Views/C2DEngineInterface.h"

#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Map/C2DEngineDisplay.h"
#include "Engine/Map/I2DEngineRedraw.h"

C2DEngineInterface::C2DEngineInterface(C2DEngine* engine, I2DEngineRedraw* redraw, CInterface* parent,
                                       const RECT& rect)
    : CInterface(parent, rect), m_display(IPrimaryDisplay::Get()), m_engine(engine), m_redraw(redraw),
      m_overlay(new C2DEngineDisplay(engine))
{
  // The base was given the unaligned rectangle; this call aligns it and gives the overlay its
  // first view rectangle.
  C2DEngineInterface::SetRect(rect);
}

C2DEngineInterface::~C2DEngineInterface() = default;

void C2DEngineInterface::Draw(IDisplay* display)
{
  if (display)
    DrawEngineView(m_engine, display, GetRect());
}

void C2DEngineInterface::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  m_overlay->SetEnabled(active);
  if (m_redraw)
    m_redraw->Enable(active);
}

bool C2DEngineInterface::SetRect(const RECT& rect)
{
  RECT aligned = rect;
  // Left 10 and right 115 become left 8 and right 112, the width going from 105 to 104.
  aligned.left = rect.left & ~3;
  aligned.right = aligned.left + ((rect.right - rect.left) & ~3);
  if (!CInterface::SetRect(aligned))
    return false;
  m_overlay->SetViewRect(GetRect());
  return true;
}

/*
 * Draws an engine's view as an overlay of the primary display. The constructor registers the
 * object there, and Draw reports the view as touched only after DrawEngineView has locked the
 * surface and drawn.
 */
#include "Engine/Map/C2DEngineDisplay.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Map/C2DEngine.h"

bool DrawEngineView(C2DEngine* engine, IDisplay* surface, const RECT& view)
{
  CDisplayLock lock;
  if (!engine || !surface || !lock.Lock(surface))
    return false;
  // The first member carries the pitch, not the width, because the row offsets are computed from
  // it.
  const SIZE size{surface->GetPitch(), surface->GetSize()->height};
  engine->Draw(lock.GetPixels(), size, view);
  return true;
}

C2DEngineDisplay::C2DEngineDisplay(C2DEngine* engine) : m_display(IPrimaryDisplay::Get()), m_engine(engine)
{
  if (m_display)
    m_display->AddAddOn(this, 0);
}

C2DEngineDisplay::~C2DEngineDisplay()
{
  RemovePrimaryAddOn(m_display.Get(), this);
}

void C2DEngineDisplay::SetViewRect(const RECT& view)
{
  if (view.right < view.left || view.bottom < view.top)
    return;
  m_view = view;
}

void C2DEngineDisplay::Draw(IDisplay* surface, RECT& touched)
{
  touched = RECT{};
  if (!surface || !m_enabled)
    return;
  if (DrawEngineView(m_engine, surface, m_view))
    touched = m_view;
}

void C2DEngineDisplay::Erase(IDisplay*, RECT& touched)
{
  touched = RECT{};
}

/*
 * Connects the shared present cycle to the page-flipping state. Drawing goes to m_surface, the
 * state's back surface, and ShowPicture has the state copy that to the primary surface and show
 * it. Colours are kept twice: the state's palette decides what the screen shows, and
 * m_platformPalette answers nearest-colour queries once SetPalette was called.
 */
#include "Engine/Display/CPrimaryDisplayDDraw.h"

#include "Engine/Display/CDirectDraw.h"
#include "Engine/Display/CDisplayDIB.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"

#include <cstring>
#include <utility>

IPrimaryDisplay* CPrimaryDisplayDDraw::Create(SmartPtr<CDirectDraw> state)
{
  if (IPrimaryDisplay::Get() || !state || !state->HasSurfaces())
    return nullptr;
  // The constructor hands the new object to the global pointer, which holds it from then on.
  new CPrimaryDisplayDDraw(std::move(state));
  return IPrimaryDisplay::Get().Get();
}

// m_surface is built from m_state, not from the moved-out parameter; this relies on m_state being
// declared first.
CPrimaryDisplayDDraw::CPrimaryDisplayDDraw(SmartPtr<CDirectDraw> state)
    : m_state(std::move(state)), m_surface(m_state)
{
  IPrimaryDisplay::SetGlobal(SmartPtr<IPrimaryDisplay>(this));
  RegisterIdleStep();
}

CPrimaryDisplayDDraw::~CPrimaryDisplayDDraw() = default;

IDisplay* CPrimaryDisplayDDraw::CreateSnapshot()
{
  const IDisplay::SSize size = *m_surface.GetSize();
  CDisplayDIB* snapshot = CreateDisplayDIB(size.width, size.height);
  if (!snapshot)
    return nullptr;
  CPrimaryDisplayLock drawing;
  bool copied = false;
  if (drawing.Begin())
  {
    CDisplayLock from;
    CDisplayLock to;
    if (from.Lock(drawing.GetDisplay()) && to.Lock(snapshot))
    {
      BlitSurface(to.GetPixels(), snapshot->GetPitch(), 0, 0, from.GetPixels(),
                  drawing.GetDisplay()->GetPitch(), 0, 0, size.width, size.height);
      copied = true;
    }
  }
  // Both pixel locks have ended with the block above, so the snapshot is not deleted while a lock
  // still has to release it.
  if (!copied)
  {
    delete snapshot;
    return nullptr;
  }
  return snapshot;
}

void CPrimaryDisplayDDraw::SetPalette(const uint8_t* screenEntries)
{
  m_state->SetPalette(screenEntries);
  m_platformPalette.SetEntries(screenEntries);
  m_hasPlatformPalette = true;
}

int CPrimaryDisplayDDraw::GetPalette(uint8_t* screenEntries, void** handle)
{
  if (screenEntries)
    std::memcpy(screenEntries, m_state->GetEntries(), CPalette::kBytes);
  if (handle)
    *handle = m_hasPlatformPalette ? &m_platformPalette : nullptr;
  return 0;
}

int CPrimaryDisplayDDraw::GetNearestColor(uint32_t colour)
{
  // Red is the low byte: 0x00FF8040 gives red 64, green 128 and blue 255.
  const int red = static_cast<int>(colour & 0xff);
  const int green = static_cast<int>((colour >> 8) & 0xff);
  const int blue = static_cast<int>((colour >> 16) & 0xff);
  if (m_hasPlatformPalette)
    return m_platformPalette.NearestIndex(red, green, blue);
  return CPalette(m_state->GetEntries()).NearestIndex(red, green, blue);
}

void CPrimaryDisplayDDraw::ShowPicture()
{
  m_state->Present();
}

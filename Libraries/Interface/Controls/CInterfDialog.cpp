/*
 * Shows a dialog over a still, grey picture of the screen it covers. Activation takes the
 * snapshot, GrabBackground recolours its pixels in place, and Draw copies the dialog's own
 * rectangle out of it before the base class draws. Until there is a snapshot, Draw paints nothing
 * at all.
 */
#include "Interface/Controls/CInterfDialog.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Palette/PaletteFunctions.h"
#include "Interface/CInterfManager.h"

namespace
{
RECT ScreenRect()
{
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  if (!display)
    return RECT{};
  const IDisplay::SSize* size = display->GetSize();
  return RECT{0, 0, size->width, size->height};
}
}

CInterfDialog::CInterfDialog() : CInterface(nullptr, ScreenRect()) {}

CInterfDialog::~CInterfDialog() = default;

void CInterfDialog::OnActivate(bool active, bool byApplication)
{
  CInterface::OnActivate(active, byApplication);
  // A snapshot already held, whether grabbed earlier or given through SetBackground, is kept on
  // later activations. Activation by the application takes none.
  if (active && !byApplication && !m_background)
    GrabBackground();
}

void CInterfDialog::GrabBackground()
{
  CInterfManager* manager = GetManager();
  SmartPtr<IPrimaryDisplay> display = IPrimaryDisplay::Get();
  if (!manager || !display)
    return;
  m_background.reset(manager->CreateScreenSnapshot());
  if (!m_background)
    return;
  uint8_t current[1024];
  uint8_t grey[1024];
  display->GetPalette(current, nullptr);
  BuildGreyPalette(grey, current);
  // Pixels are palette indices of one byte, so a table of 256 entries covers them all. Changing
  // the indices turns the copy grey while the screen's palette stays as it is.
  uint8_t table[256];
  BuildRemapTable(table, current, grey);
  CDisplayLock lock;
  if (!lock.Lock(m_background.get()))
    return;
  const IDisplay::SSize* size = m_background->GetSize();
  RemapRect(lock.GetPixels(), RECT{0, 0, size->width, size->height}, m_background->GetPitch(), table);
}

IDisplay* CInterfDialog::GetBackground()
{
  return m_background.get();
}

void CInterfDialog::SetBackground(IDisplay* background)
{
  m_background.reset(background);
}

void CInterfDialog::Draw(IDisplay* display)
{
  if (!display || !m_background)
    return;
  const RECT& rect = GetRect();
  const IDisplay::SSize* size = m_background->GetSize();
  const IDisplay::SSize* target = display->GetSize();
  // The same coordinates are used in the snapshot and the target, so the rectangle must lie inside
  // both. If it does not, the copy is left out whole, not clipped, and the base class still draws.
  if (rect.left >= 0 && rect.top >= 0 && rect.right <= size->width && rect.bottom <= size->height &&
      rect.right <= target->width && rect.bottom <= target->height)
  {
    CDisplayLock to;
    CDisplayLock from;
    if (to.Lock(display) && from.Lock(m_background.get()))
      BlitSurface(to.GetPixels(), display->GetPitch(), rect.left, rect.top, from.GetPixels(),
                  m_background->GetPitch(), rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top);
  }
  CInterface::Draw(display);
}

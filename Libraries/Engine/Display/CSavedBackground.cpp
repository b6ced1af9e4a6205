/*
 * Copies a rectangle of a display into a private buffer and later copies it back to the same
 * place. Save records position and size for Restore, which uses them instead of the buffer's size,
 * since the buffer may be larger.
 */
#include "Engine/Display/CSavedBackground.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Display/Surfaces.h"

bool CSavedBackground::Save(IDisplay* display, POINT position, IDisplay::SSize size)
{
  if (!display)
  {
    return false;
  }
  const IDisplay::SSize* bounds = display->GetSize();
  if (position.x < 0 || position.x > bounds->width || position.y < 0 || position.y > bounds->height ||
      size.width <= 0 || size.height <= 0)
  {
    return false;
  }
  // A buffer large enough both ways is reused, its old pixels being overwritten from the top left
  // corner.
  if (!m_buffer || m_buffer->GetSize()->width < size.width || m_buffer->GetSize()->height < size.height)
  {
    m_buffer.Reset(CreateDisplayMemory(size.width, size.height));
  }
  m_position = position;
  m_size = size;
  CDisplayLock screen;
  CDisplayLock buffer;
  if (screen.Lock(display) && buffer.Lock(m_buffer.Get()))
  {
    BlitSurface(buffer.GetPixels(), m_buffer->GetPitch(), 0, 0, screen.GetPixels(), display->GetPitch(),
                position.x, position.y, size.width, size.height);
  }
  m_saved = true;
  return true;
}

bool CSavedBackground::Restore(IDisplay* display)
{
  if (!display || !m_saved)
  {
    return false;
  }
  CDisplayLock screen;
  CDisplayLock buffer;
  if (screen.Lock(display) && buffer.Lock(m_buffer.Get()))
  {
    BlitSurface(screen.GetPixels(), display->GetPitch(), m_position.x, m_position.y, buffer.GetPixels(),
                m_buffer->GetPitch(), 0, 0, m_size.width, m_size.height);
  }
  // One Save serves one Restore; a second Restore answers false until the next Save.
  m_saved = false;
  return true;
}

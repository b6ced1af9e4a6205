/*
 * Plays a video from a named file by decoding each frame into a buffer of its own and blitting the
 * visible part. PlayFrame is the normal path: it waits for the frame's due time, decodes, draws
 * and then advances. The constructor decodes nothing, so the buffer is all zeros until the first
 * DecodeFrame. When the file does not open, m_movie stays null, and the methods that use the movie
 * test for that.
 */
#include "Engine/Video/CSmackMovie.h"

#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/IDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Video/CSmackRegistry.h"
#include "Platform/Os/Clock.h"

#include <algorithm>

CSmackMovie::CSmackMovie(const char* fileName)
{
  SmackUseMMX(1);
  m_movie = SmackOpen(fileName, SMACKTRACKS | 0x40 | 0x20, -1);
  if (m_movie == nullptr)
    return;
  m_blitter = SmackBlitOpen(1);
  m_width = static_cast<int>(m_movie->Width);
  m_height = static_cast<int>(m_movie->Height);
  // The rows are packed without padding, so the width also serves as the pitch here and in the
  // blit.
  m_buffer.assign(static_cast<std::size_t>(m_width) * m_height, 0);
  SmackToBuffer(m_movie, 0, 0, static_cast<uint32_t>(m_width), static_cast<uint32_t>(m_height),
                m_buffer.data(), 0);
  m_registry = CSmackRegistry::Get();
  m_registry->AddMovie(this);
}

CSmackMovie::~CSmackMovie()
{
  // A movie that failed to open was never registered and has no blitter, so there is nothing to
  // undo.
  if (m_movie == nullptr)
    return;
  m_registry->RemoveMovie(this);
  SmackClose(m_movie);
  SmackBlitClose(m_blitter);
  Sleep(1);
}

void CSmackMovie::SetSound(bool on)
{
  if (m_movie)
    SmackSoundOnOff(m_movie, on ? 1 : 0);
}

int CSmackMovie::GetFrameCount() const
{
  return m_movie ? static_cast<int>(m_movie->Frames) : 0;
}

int CSmackMovie::GetFrame() const
{
  return m_movie ? static_cast<int>(m_movie->FrameNum) : 0;
}

bool CSmackMovie::IsFrameDue() const
{
  return m_movie && SmackWait(m_movie) == 0;
}

void CSmackMovie::Rewind()
{
  if (m_movie == nullptr)
    return;
  SmackGoto(m_movie, 1);
  std::fill(m_buffer.begin(), m_buffer.end(), 0);
  // Forces a decode into the cleared buffer even when the movie already stands on its first frame.
  m_lastDecoded = -1;
  m_finished = false;
  DecodeFrame();
}

bool CSmackMovie::DecodeFrame()
{
  if (m_movie && GetFrame() != m_lastDecoded)
  {
    SmackDoFrame(m_movie);
    m_lastDecoded = GetFrame();
  }
  return true;
}

void CSmackMovie::NextFrame()
{
  if (m_movie == nullptr || m_finished)
    return;
  // Frame numbers start at 0: with 10 frames, frame 9 is the last. The movie is then marked
  // finished instead of advanced, which keeps that picture in the buffer for further Draw calls.
  if (GetFrameCount() == GetFrame() + 1)
    m_finished = true;
  else
    SmackNextFrame(m_movie);
}

bool CSmackMovie::HasNewPalette() const
{
  return m_movie && m_movie->NewPalette != 0;
}

void CSmackMovie::GetPalette(uint8_t* entries) const
{
  // With a non-zero PalType the caller's entries are left untouched.
  if (m_movie == nullptr || entries == nullptr || m_movie->PalType != 0)
    return;
  for (int i = 0; i < 256; ++i)
  {
    // Widens 3-byte colours to 4-byte entries: colour 2 is read from bytes 6 to 8 and written to
    // bytes 8 to 10, with the constant in byte 11.
    entries[i * 4] = m_movie->Palette[i * 3];
    entries[i * 4 + 1] = m_movie->Palette[i * 3 + 1];
    entries[i * 4 + 2] = m_movie->Palette[i * 3 + 2];
    entries[i * 4 + 3] = 4;
  }
}

void CSmackMovie::RemapColors(const uint8_t* palette)
{
  if (m_movie && palette)
    SmackColorRemapWithTrans(m_movie, palette, 256, 4, 1000);
}

bool CSmackMovie::PlayFrame(IDisplay* display, const RECT& clip, const POINT& position)
{
  if (m_finished || !IsFrameDue())
    return false;
  // Advancing comes last, because the frame number must still name the frame being decoded. The
  // call that shows the last frame returns true and sets m_finished; later calls return false
  // until a Rewind.
  DecodeFrame();
  Draw(display, clip, position);
  NextFrame();
  return true;
}

void CSmackMovie::Draw(IDisplay* display, const RECT& clip, const POINT& position)
{
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  DrawToBits(lock.GetPixels(), IDisplay::SSize{display->GetPitch(), display->GetSize()->height}, clip,
             position);
}

void CSmackMovie::DrawToBits(uint8_t* bits, const IDisplay::SSize& surface, const RECT& clip,
                             const POINT& position)
{
  if (bits == nullptr || surface.width <= 0 || m_movie == nullptr)
    return;
  int sourceX = 0, sourceY = 0, destX = position.x, destY = position.y, width = m_width, height = m_height;
  if (!ClipBlitToSurface(sourceX, sourceY, destX, destY, width, height, clip, surface.width, surface.height))
    return;
  SmackBlit(m_blitter, bits, static_cast<uint32_t>(surface.width), static_cast<uint32_t>(destX),
            static_cast<uint32_t>(destY), m_buffer.data(), static_cast<uint32_t>(m_width),
            static_cast<uint32_t>(sourceX), static_cast<uint32_t>(sourceY), static_cast<uint32_t>(width),
            static_cast<uint32_t>(height));
}

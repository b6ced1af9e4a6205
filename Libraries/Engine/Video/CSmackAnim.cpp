/*
 * Plays a silent movie out of an open file handle into a pool-allocated frame buffer and blits
 * that buffer to 8-bit surfaces. Open binds the buffer to the decoder, registers the animation and
 * decodes the first frame; NextFrame and Rewind move the movie and decode at once, so the drawing
 * methods only read the buffer. m_lastDecoded links the two sides: it prevents a frame from being
 * decoded twice and holds back drawing until there is one.
 */
#include "Engine/Video/CSmackAnim.h"

#include "Base/Containers/CMemPool.h"
#include "Engine/Display/CDisplayLock.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Engine/Video/CSmackRegistry.h"
#include "Platform/Os/Clock.h"
#include "Platform/Video/CSmackDecoder.h"

#include <algorithm>
#include <cstring>

CSmackAnim* CSmackAnim::Open(OsFile file, uint32_t size, const char* name, bool transparent,
                             uint32_t openFlags, const SmartPtr<CMemPool>& pool)
{
  if (file == kInvalidOsFile || !pool)
    return nullptr;
  Smack* movie = SmackOpenHandle(file, openFlags | SMACKFILEHANDLE, -1, size);
  if (movie == nullptr)
    return nullptr;
  SmackUseMMX(1);
  auto* anim = new CSmackAnim;
  anim->m_name = name;
  anim->m_movie = movie;
  anim->m_file = file;
  anim->m_transparent = transparent;
  anim->m_width = static_cast<int>(movie->Width);
  anim->m_height = static_cast<int>(movie->Height);
  anim->m_pitch = RoundUpTo4(anim->m_width);
  anim->m_bufferHeight = anim->m_height;
  anim->m_pool = pool;
  anim->m_buffer =
      static_cast<uint8_t*>(pool->Alloc(static_cast<std::size_t>(anim->m_pitch) * anim->m_height));
  if (anim->m_buffer == nullptr)
  {
    // The pool is exhausted: the animation does not open and the handle
    // stays with the caller.
    anim->m_file = kInvalidOsFile;
    // m_registry and m_buffer are still null here, so the destructor closes the movie but skips
    // the unregistering and the free.
    delete anim;
    return nullptr;
  }
  // The pool's blocks come zero-filled.
  SmackToBuffer(movie, 0, 0, static_cast<uint32_t>(anim->m_pitch), static_cast<uint32_t>(anim->m_height),
                anim->m_buffer, 0);
  anim->m_registry = CSmackRegistry::Get();
  anim->m_registry->AddAnim(anim);
  anim->DecodeFrame();
  return anim;
}

CSmackAnim::~CSmackAnim()
{
  // The registry holds a plain pointer, so it must let go first. The movie is closed before the
  // handle it reads through, and the buffer it decodes into is freed last.
  if (m_registry)
    m_registry->RemoveAnim(this);
  SmackClose(m_movie);
  if (m_file != kInvalidOsFile)
    OsCloseFile(m_file);
  m_file = kInvalidOsFile;
  Sleep(0);
  if (m_buffer)
    m_pool->Free(m_buffer);
}

uint32_t CSmackAnim::GetFrameTime() const
{
  return m_movie->decoder != nullptr ? m_movie->decoder->FrameTime() : 0;
}

void CSmackAnim::NextFrame(bool wrap)
{
  if (!wrap && IsLastFrame())
    return;
  SmackNextFrame(m_movie);
  DecodeFrame();
}

void CSmackAnim::Rewind()
{
  SmackGoto(m_movie, 1);
  // Smacker frames are coded as changes to the picture before them, so the first frame needs a
  // blank buffer, not the remains of a later one.
  std::memset(m_buffer, 0, static_cast<std::size_t>(m_pitch) * m_bufferHeight);
  // Without this reset, a rewind while already on frame 0 would skip the decoding and leave the
  // buffer blank.
  m_lastDecoded = -1;
  DecodeFrame();
}

bool CSmackAnim::DecodeFrame()
{
  // Repeated calls on one frame cost nothing; the initial -1 matches no frame number, so the first
  // call decodes.
  if (GetFrame() != m_lastDecoded)
  {
    SmackDoFrame(m_movie);
    m_lastDecoded = GetFrame();
  }
  return true;
}

void CSmackAnim::Draw(IDisplay* display, const RECT& clip, const POINT& position)
{
  CDisplayLock lock;
  if (!lock.Lock(display))
    return;
  const IDisplay::SSize surface{display->GetPitch(), display->GetSize()->height};
  DrawToBits(lock.GetPixels(), surface, clip, position);
}

bool CSmackAnim::Clip(const IDisplay::SSize& surface, const RECT& clip, const POINT& position, int& sourceX,
                      int& sourceY, int& destX, int& destY, int& width, int& height) const
{
  // Starts from the whole frame at the wanted position; the helper then narrows these values in
  // place, and a false result means that there is nothing to draw.
  sourceX = 0;
  sourceY = 0;
  destX = position.x;
  destY = position.y;
  width = m_width;
  height = m_height;
  return ClipBlitToSurface(sourceX, sourceY, destX, destY, width, height, clip, surface.width,
                           surface.height);
}

void CSmackAnim::DrawToBits(uint8_t* bits, const IDisplay::SSize& surface, const RECT& clip,
                            const POINT& position)
{
  if (bits == nullptr || m_lastDecoded < 0)
    return;
  int sourceX, sourceY, destX, destY, width, height;
  if (!Clip(surface, clip, position, sourceX, sourceY, destX, destY, width, height))
    return;
  if (m_transparent)
    BlitSurfaceTrans(bits, surface.width, destX, destY, m_buffer, m_pitch, sourceX, sourceY, width, height,
                     static_cast<int8_t>(m_buffer[0]));
  else
    BlitSurface(bits, surface.width, destX, destY, m_buffer, m_pitch, sourceX, sourceY, width, height);
}

void CSmackAnim::DrawRemapped(uint8_t* bits, const IDisplay::SSize& surface, const RECT& clip,
                              const POINT& position, const uint8_t* table)
{
  if (!m_transparent || bits == nullptr || table == nullptr || m_lastDecoded < 0)
    return;
  int sourceX, sourceY, destX, destY, width, height;
  if (!Clip(surface, clip, position, sourceX, sourceY, destX, destY, width, height))
    return;
  // The key is read from the full buffer, so it stays the frame's top-left pixel even when
  // clipping cuts that corner off.
  const uint8_t key = m_buffer[0];
  for (int y = 0; y < height; ++y)
  {
    // Source rows step by the padded pitch, not the width: with a pitch of 104, sourceY 2 and
    // sourceX 5, the first pixel read is byte 2 * 104 + 5 = 213.
    const uint8_t* from = m_buffer + static_cast<std::size_t>(sourceY + y) * m_pitch + sourceX;
    uint8_t* to = bits + static_cast<std::size_t>(destY + y) * surface.width + destX;
    for (int x = 0; x < width; ++x)
    {
      if (from[x] != key)
        to[x] = table[from[x]];
    }
  }
}

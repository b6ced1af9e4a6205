#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Strings/easy_string.h"
#include "Engine/Display/IDisplay.h"
#include "Platform/Os/FileHandles.h"
#include "Platform/Os/Rect.h"
#include "Platform/Video/Smack.h"

#include <cstdint>

class CMemPool;
class CSmackRegistry;

// A silent animation stored as a record of a resource container, read
// through a file handle at the record. Optionally transparent: the colour of
// the top-left pixel of each decoded frame is its key colour. The frame
// buffer's rows are rounded up to a multiple of 4 bytes.
class CSmackAnim
{
public:
  // The record of size bytes at the handle's position. Null when the handle
  // is invalid, no pool is given or the movie does not open (the handle then
  // stays with the caller); otherwise the animation owns the handle and has
  // decoded its first frame. Nothing behind the record is read.
  static CSmackAnim* Open(OsFile file, uint32_t size, const char* name, bool transparent, uint32_t openFlags,
                          const SmartPtr<CMemPool>& pool);
  virtual ~CSmackAnim();
  CSmackAnim(const CSmackAnim&) = delete;
  CSmackAnim& operator=(const CSmackAnim&) = delete;

  const char* GetName() const { return m_name.c_str(); }
  IDisplay::SSize GetSize() const { return {m_width, m_height}; }
  int GetFrame() const { return static_cast<int>(m_movie->FrameNum); }
  int GetFrameCount() const { return static_cast<int>(m_movie->Frames); }
  int GetLastFrame() const { return GetFrameCount() - 1; }
  bool IsLastFrame() const { return GetFrameCount() == GetFrame() + 1; }
  bool IsFrameDue() const { return SmackWait(m_movie) == 0; }
  // The clock time (timeGetTime) at which the current frame is due.
  uint32_t GetFrameDue() const { return m_movie->due; }
  // Milliseconds from one frame to the next.
  uint32_t GetFrameTime() const;
  bool IsTransparent() const { return m_transparent; }
  int GetPitch() const { return m_pitch; }

  // Without wrapping the last frame holds.
  void NextFrame(bool wrap);
  void Rewind();
  bool DecodeFrame();

  void Draw(IDisplay* display, const RECT& clip, const POINT& position);
  void DrawToBits(uint8_t* bits, const IDisplay::SSize& surface, const RECT& clip, const POINT& position);
  // Transparent animations only: every pixel but the key colour is written
  // as table[pixel].
  void DrawRemapped(uint8_t* bits, const IDisplay::SSize& surface, const RECT& clip, const POINT& position,
                    const uint8_t* table);

  const uint8_t* GetBuffer() const { return m_buffer; }

private:
  CSmackAnim() = default;
  // Clips the animation's blit at position to the surface and the clip.
  bool Clip(const IDisplay::SSize& surface, const RECT& clip, const POINT& position, int& sourceX,
            int& sourceY, int& destX, int& destY, int& width, int& height) const;

  easy_string m_name;
  Smack* m_movie = nullptr;
  OsFile m_file = kInvalidOsFile;
  bool m_transparent = false;
  uint8_t* m_buffer = nullptr;
  int m_pitch = 0, m_bufferHeight = 0;
  int m_width = 0, m_height = 0;
  int m_lastDecoded = -1;
  SmartPtr<CMemPool> m_pool;
  SmartPtr<CSmackRegistry> m_registry;
};

#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Display/IDisplay.h"
#include "Platform/Os/Rect.h"
#include "Platform/Video/Smack.h"
#include "Platform/Video/SmackBlit.h"

#include <cstdint>
#include <vector>

class CSmackRegistry;

// A stand-alone video with its sound, decoded into its own frame buffer and
// blitted to a display. Pacing is the caller's: PlayFrame shows a frame only
// when it is due. A movie stops on its last frame.
class CSmackMovie
{
public:
  explicit CSmackMovie(const char* fileName);
  ~CSmackMovie();
  CSmackMovie(const CSmackMovie&) = delete;
  CSmackMovie& operator=(const CSmackMovie&) = delete;

  bool IsOpen() const { return m_movie != nullptr; }
  void SetSound(bool on);
  int GetFrameCount() const;
  int GetFrame() const;
  bool IsFinished() const { return m_finished; }
  bool IsFrameDue() const;
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }

  void Rewind();
  bool DecodeFrame();
  void NextFrame();
  bool HasNewPalette() const;
  // 256 entries of {red, green, blue, 4}.
  void GetPalette(uint8_t* entries) const;
  void RemapColors(const uint8_t* palette);
  bool PlayFrame(IDisplay* display, const RECT& clip, const POINT& position);
  void Draw(IDisplay* display, const RECT& clip, const POINT& position);
  // Draws into a surface of surface.width bytes a row (its pitch) and
  // surface.height rows, clipped to the surface and to the clip.
  void DrawToBits(uint8_t* bits, const IDisplay::SSize& surface, const RECT& clip, const POINT& position);

  const uint8_t* GetBuffer() const { return m_buffer.data(); }

private:
  Smack* m_movie = nullptr;
  int m_width = 0, m_height = 0;
  HSMACKBLIT m_blitter = nullptr;
  std::vector<uint8_t> m_buffer;
  int m_lastDecoded = -1;
  bool m_finished = false;
  SmartPtr<CSmackRegistry> m_registry;
};

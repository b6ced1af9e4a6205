#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Base/Strings/ky_string.h"
#include "Platform/Os/Rect.h"
#include "Platform/Os/WinTypes.h"

#include <cstdint>

class CFont;
class CFontList;

// A counted handle of a registered font. Every handle, the empty one too,
// holds the font list, so the list outlives its handles.
class CFontHandle
{
public:
  CFontHandle();
  CFontHandle(const CFontHandle& other);
  CFontHandle& operator=(const CFontHandle& other);
  ~CFontHandle();

  // A font and a list are held.
  bool IsValid() const;
  const CFont* GetFont() const { return m_font; }

  // Forwarded to the font; valid handles only.
  int GetLineHeight() const;
  int GetAscent() const;
  int GetDescent() const;
  const char* GetName() const;
  void MeasureString(SIZE& result, const char* text, int count) const;
  void DrawText(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, int flags, bool wholeLines,
                uint8_t colour, const char* text) const;
  void DrawText(POINT& result, uint8_t* pixels, int pitch, const RECT& rect, int flags, bool wholeLines,
                uint8_t colour, const ky_string& text) const;
  void MeasureText(SIZE& result, RECT& rect, int flags, const char* text) const;

private:
  friend CFontHandle OpenFont(const char* path);
  // Takes over a use the list already counted.
  CFontHandle(CFont* font, const SmartPtr<CFontList>& list);

  CFont* m_font = nullptr;
  SmartPtr<CFontList> m_list;
};

// The font of the path from the global list (loaded once, then shared); an
// empty handle when it does not load.
CFontHandle OpenFont(const char* path);

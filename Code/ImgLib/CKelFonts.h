#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Text/CFontHandle.h"

// The game's six fonts, loaded once at start-up from one folder of font
// files ("small", "normal", "medium", "large", "vlarge", "medbold" with the
// extension "kft").
class CKelFonts
{
public:
  // False when the set is loaded already or any font does not load; then no
  // set is made and the fonts opened are released again.
  static bool Load(const char* folder);
  // The loaded set; null before Load.
  static SmartPtr<CKelFonts> Get();
  // Drops the global set, as at program exit.
  static void Release();

  CFontHandle GetSmall() const { return m_fonts[0]; }
  CFontHandle GetNormal() const { return m_fonts[1]; }
  CFontHandle GetMedium() const { return m_fonts[2]; }
  CFontHandle GetLarge() const { return m_fonts[3]; }
  CFontHandle GetVLarge() const { return m_fonts[4]; }
  CFontHandle GetMedBold() const { return m_fonts[5]; }

  static constexpr int kCount = 6;
  // The file names in loading order.
  static const char* const kNames[kCount];

private:
  CFontHandle m_fonts[kCount];
};

/*
 * Keeps one shared set of fonts for the whole program, published only when every font has loaded.
 */
#include "ImgLib/CKelFonts.h"
#include "Base/Shell/CGlobalServices.h"

#include <string>

// The order must match the indices used by the getters in the header.
const char* const CKelFonts::kNames[kCount] = {"small", "normal", "medium", "large", "vlarge", "medbold"};

namespace
{
SmartPtr<CKelFonts>& Global()
{
  static SmartPtr<CKelFonts> fonts;
  return fonts;
}
}

bool CKelFonts::Load(const char* folder)
{
  if (Global())
  {
    return false;
  }
  std::string base = folder ? folder : "";
  if (!base.empty() && base.back() != '/' && base.back() != '\\')
  {
    base += '/';
  }
  // Opening into a local array first keeps a failure halfway from leaving a partial global set.
  CFontHandle opened[kCount];
  for (int i = 0; i < kCount; ++i)
  {
    opened[i] = OpenFont((base + kNames[i] + ".kft").c_str());
    if (!opened[i].IsValid())
    {
      return false;
    }
  }
  SmartPtr<CKelFonts> fonts(new CKelFonts);
  for (int i = 0; i < kCount; ++i)
  {
    fonts->m_fonts[i] = opened[i];
  }
  Global() = fonts;
  CGlobalServices::Started("CKelFonts", &CKelFonts::Release);
  return true;
}

// The caller gets a shared pointer, so a set it still holds outlives Release.
SmartPtr<CKelFonts> CKelFonts::Get()
{
  return Global();
}

void CKelFonts::Release()
{
  Global().Reset();
}

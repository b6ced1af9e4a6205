#include "Interface/ScreenDump.h"

#include "Base/Files/FileHelpers.h"
#include "Base/Strings/TextHelpers.h"
#include "Engine/Display/CDIB.h"
#include "Engine/Display/CPrimaryDisplayLock.h"
#include "Engine/Display/IPrimaryDisplay.h"
#include "Engine/Display/SurfaceBlits.h"
#include "Platform/Os/FolderFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
// The file name without folder and extension.
std::string BaseName(const std::string& path)
{
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Copies the screen into the bitmap, first screen row last, as a bottom-up
// bitmap keeps them.
bool CopyScreen(CDIB& dib)
{
  CPrimaryDisplayLock lock;
  if (!lock.Begin())
    return false;
  IDisplay* screen = lock.GetDisplay();
  uint8_t* pixels = nullptr;
  bool copied = false;
  if (screen->Lock(&pixels) == 0)
  {
    copied = BlitSurface(dib.GetBits(), dib.GetPitch(), 0, 0, pixels, screen->GetPitch(), 0, 0,
                         dib.GetWidth(), dib.GetHeight()) == 0;
    screen->Unlock();
  }
  lock.End(nullptr);
  return copied;
}
}

int FindNextDumpNumber(const char* folder, const char* prefix, const char* extension)
{
  const std::string dotted = std::string(".") + extension;
  const std::size_t prefixLength = std::strlen(prefix);
  int next = 0;
  for (const std::string& path : ListFolderFiles(folder, dotted.c_str()))
  {
    const std::string name = BaseName(path);
    if (name.size() < prefixLength || !EqualNoCase(name.substr(0, prefixLength), prefix))
      continue;
    int number = 0;
    for (std::size_t i = prefixLength; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
      number = number > 100000000 ? number : number * 10 + (name[i] - '0');
    if (number >= next)
      next = number + 1;
  }
  return next;
}

bool SaveScreenDumpTo(IPrimaryDisplay* display, const char* folder)
{
  if (!display || !folder)
    return false;
  const int number = FindNextDumpNumber(folder, "SDUMP", "BMP");
  char fileName[512];
  std::snprintf(fileName, sizeof fileName, "%sSDUMP%03d.BMP", folder, number);

  uint8_t entries[1024];
  display->GetPalette(entries, nullptr);
  const IDisplay::SSize size = *display->GetSize();
  CDIB dib;
  if (!dib.Create(size.width, size.height, nullptr, true) || !dib.SetColorTable(entries))
    return false;
  if (!CopyScreen(dib))
    return false;
  dib.FlipRows();
  return dib.SaveBMP(fileName);
}

void SaveScreenDump(IPrimaryDisplay* display)
{
  char folder[260];
  if (display && GetProgramDir(folder, sizeof folder))
    SaveScreenDumpTo(display, folder);
}

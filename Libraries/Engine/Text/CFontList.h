#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Text/CFont.h"

#include <cstdint>
#include <string>
#include <vector>

// The registry of loaded fonts: one entry per file path, holding the font
// and the number of handles and loads that use it. Uses are counted per
// entry, so two files whose fonts carry the same name keep their own counts.
class CFontList
{
public:
  // The program's list, made on first use; handles hold it so that it
  // outlives every handle.
  static SmartPtr<CFontList> GetGlobal();
  // Ends the list (through the global services' owner).
  static void Release();

  // The font of the first entry with the path (compared without regard to
  // case) with one use more; null for a null or empty path or none.
  CFont* FindByPath(const char* path);
  // FindByPath, else the font loaded from the path as a new entry with one
  // use; null when it does not load.
  CFont* LoadOrShare(const char* path);
  // One use more or less of the entry holding the font; the last use
  // removes the entry and frees the font.
  void AddUse(const CFont* font);
  void DropUse(const CFont* font);
  // The uses of the entry with the path; 0 when there is none.
  int32_t GetUses(const char* path) const;
  std::size_t GetCount() const { return m_entries.size(); }

private:
  struct SEntry
  {
    std::string name;
    std::string path;
    SmartPtr<CFont> font;
    int32_t uses = 0;
  };
  SEntry* FindEntry(const CFont* font);

  std::vector<SEntry> m_entries;
};

/*
 * Holds one process-wide list of picture names, which SetBagImageNames replaces as a whole and the
 * two getters read by count and index.
 */
#include "Server/Rules/BagImages.h"

#include <algorithm>

namespace
{
std::vector<std::string>& Names()
{
  static std::vector<std::string> names;
  return names;
}
}

void SetBagImageNames(const std::vector<std::string>& names)
{
  std::vector<std::string>& kept = Names();
  kept.clear();
  for (const std::string& name : names)
  {
    if (!name.empty() && name.size() <= kBagImageNameLength)
    {
      kept.push_back(name);
    }
  }
  std::sort(kept.begin(), kept.end());
  // std::unique drops only neighbouring duplicates, so the sort must come first.
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
}

int GetBagImageCount()
{
  return static_cast<int>(Names().size());
}

const char* GetBagImageName(int index)
{
  const std::vector<std::string>& names = Names();
  if (index < 0 || index >= static_cast<int>(names.size()))
  {
    return nullptr;
  }
  // The pointer lasts until the next SetBagImageNames.
  return names[static_cast<std::size_t>(index)].c_str();
}

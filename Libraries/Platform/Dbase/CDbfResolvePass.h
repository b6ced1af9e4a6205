#pragma once

#include <string>
#include <unordered_map>

// While one lives on a thread, DbfResolvePath finds the real path of each
// folder it goes through there once and keeps it until the pass ends: a
// load that opens dozens of tables of one folder then follows the folder's
// links once instead of once for every table. A folder linked elsewhere in
// the middle of a pass is seen by the next pass. Passes may nest; the
// outermost one keeps the folders.
class CDbfResolvePass
{
public:
  CDbfResolvePass();
  CDbfResolvePass(const CDbfResolvePass&) = delete;
  CDbfResolvePass& operator=(const CDbfResolvePass&) = delete;
  ~CDbfResolvePass();

  // The outermost pass living on this thread, or null.
  static CDbfResolvePass* Active();

  // The real path of the folder as the game spells it (letter case matched
  // as ResolvePath matches it), found at its first request; false when the
  // folder cannot be resolved, which is not kept.
  bool RealFolder(const std::string& folder, std::string& real);

private:
  bool m_outermost;
  std::unordered_map<std::string, std::string> m_folders;
};

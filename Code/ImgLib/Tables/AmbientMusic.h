#pragma once

#include <string>
#include <vector>

class IDBenvironment;

// The music tracks of the strategic map ("IMusic.dbf": FILENAME, AMBIENT),
// split into ambient tracks and others. The map alternates between the two
// lists and never picks the same track of a list twice in a row.
class AmbientMusic
{
public:
  // A name that is not letters and digits throws KyDbException.
  AmbientMusic(const char* folder, IDBenvironment* environment);
  // The next track, or null when both lists are empty.
  const char* GetNextTrack();

  int GetAmbientCount() const { return static_cast<int>(m_ambient.names.size()); }
  int GetOtherCount() const { return static_cast<int>(m_other.names.size()); }
  // Back to the program's start: the alternation is drawn again at the
  // next pick.
  static void ResetAlternation();

private:
  struct SList
  {
    std::vector<std::string> names;
    int last = -1;
  };
  static const char* Pick(SList& list);

  SList m_ambient, m_other;
};

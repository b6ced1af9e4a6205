#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Containers/SmartPtr.h"
#include "Platform/Sound/Ail.h"

#include <string>

class CLogFile;
class CStreamHolder;
class LRaceCategory;

// The game's music: ".WAV" tracks of the music folder on one stream holder.
// A loop track (menu, campaign) plays once and starts again when it ends;
// pieces (battle, city, race) fade the loop track out and loop until Resume.
// With music disabled at start-up every call does nothing.
class CKelMusic
{
public:
  enum LoopKind : int
  {
    kMenu = 0,
    kCampaign = 1,
    kMap = 2,
  };

  // False when the player exists or there is no error sink.
  static bool Create(const char* musicFolder, CLogFile* errorSink);
  static SmartPtr<CKelMusic> Get();
  // Drops the process's pointer (program exit).
  static void Destroy();

  ~CKelMusic();
  CKelMusic(const CKelMusic&) = delete;
  CKelMusic& operator=(const CKelMusic&) = delete;

  void PlayMenuMusic();
  void PlayCampaignMusic();
  // The strategic map's loop: each track, and each one after it ends, is
  // the one the map's music table picks next.
  void PlayMapMusic();
  void PlayBattleMusic();
  void PlayCityMusic();
  void PlayRaceTrack(const LRaceCategory& race);
  void Resume();
  void Stop();

  // The file of a track: the music folder, a backslash unless it ends in
  // one, the name and ".WAV".
  std::string TrackFile(const char* name) const;
  int GetLoopKind() const { return m_loopKind; }

private:
  CKelMusic(const char* musicFolder, CLogFile* errorSink);
  bool CanPlay() const;
  void PlayLoopTrack(int kind, const char* name);
  void PlayPiece(const char* name);
  void OnStreamEnd(HSTREAM stream);

  std::string m_folder;
  CLogFile* m_errors = nullptr;
  OwnerPtr<CStreamHolder> m_holder;
  int m_loopKind = kMenu;
};

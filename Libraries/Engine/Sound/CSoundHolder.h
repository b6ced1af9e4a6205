#pragma once

#include "Base/Containers/SmartPtr.h"
#include "Engine/Sound/CSSEndOfSampleHandler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CMemPool;
class CSoundSystemSample;
class CWdbIndex;

// Plays sounds by name from a sound bank. A sound's wave image is read into
// the memory pool on first use and kept until Unload or Trim, which evicts the
// least recently played sounds first and never one that plays. Names are cut
// to 8 characters and upper-cased.
class CSoundHolder
{
public:
  CSoundHolder(const SmartPtr<CMemPool>& pool, const SmartPtr<CWdbIndex>& bank);
  ~CSoundHolder();
  CSoundHolder(const CSoundHolder&) = delete;
  CSoundHolder& operator=(const CSoundHolder&) = delete;

  bool Load(const char* name);
  // Plays once; the handler (may be null) hears the play id at the end. The
  // holder owns the handler only when the result is not 0.
  int Play(const char* name, CSSEndOfSampleHandler* handler);
  // Loops 0 plays endlessly, without an end notice.
  int PlayLoop(const char* name, int loops, CSSEndOfSampleHandler* handler);
  bool Stop(int playId);
  void StopAll();
  // False for a sound that is not cached or still plays.
  bool Unload(const char* name);
  // The cached bytes afterwards.
  int64_t Trim(int64_t budget);

  bool IsCached(const char* name) const;

private:
  struct SCached
  {
    void* data;
    int32_t size;
    uint32_t lastPlayed;
  };
  struct SPlaying
  {
    std::string name;
    std::shared_ptr<CSSEndOfSampleHandler> handler;
  };

  static std::string Key(const char* name);
  int Start(const char* name, int loops, CSSEndOfSampleHandler* handler);
  void OnSampleEnd(int playId);
  CSSEndOfSampleHandler* MakeOwnHandler();

  SmartPtr<CSoundSystemSample> m_samples;
  SmartPtr<CMemPool> m_pool;
  SmartPtr<CWdbIndex> m_bank;
  std::map<std::string, SCached> m_cache;
  std::map<int, SPlaying> m_playing;
  // The holder's own end handlers reach it only while this lives: a refused
  // start's notice may arrive after the holder is gone.
  std::shared_ptr<CSoundHolder*> m_alive;
};

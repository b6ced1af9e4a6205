#pragma once

#include "Base/Containers/SmartPtr.h"

class CLogFile;
class CSSEndOfSampleHandler;
class CSoundHolder;
class CWdbIndex;

// The sounds of the battle screen, from a second sound bank, cached only
// between Load and Unload.
class BattleSounds
{
public:
  // False when the player exists, there is no error sink or the bank does
  // not open.
  static bool Create(const char* bankFile, CLogFile* errorSink);
  static SmartPtr<BattleSounds> Get();
  // Drops the process's pointer (program exit).
  static void Destroy();

  ~BattleSounds();
  BattleSounds(const BattleSounds&) = delete;
  BattleSounds& operator=(const BattleSounds&) = delete;

  void Load();
  // Drops the holder and its cached sounds.
  void Unload();
  bool IsLoaded() const { return static_cast<bool>(m_holder); }
  bool Preload(const char* name);
  // False when nothing plays; a handler then hears 0 at once.
  bool PlaySound(const char* name, CSSEndOfSampleHandler* handler);

private:
  BattleSounds(const SmartPtr<CWdbIndex>& bank, CLogFile* errorSink);

  SmartPtr<CWdbIndex> m_bank;
  SmartPtr<CSoundHolder> m_holder;
  CLogFile* m_errors = nullptr;
};

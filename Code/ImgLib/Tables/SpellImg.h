#pragma once

#include "Base/CKelmoraID.h"
#include "ImgLib/Images/ImageNames.h"

#include <cstdint>
#include <unordered_map>

class CIsoLayer;
class IDBenvironment;

// What every spell shows and plays ("ispell.dbf"): its map animation and
// effect animation with the frame that triggers the effect, the layer they
// go on, its icon and its two sounds.
class SpellImg
{
public:
  // An unknown, repeated or unlisted spell, a name longer than 8 characters
  // or a sound name that is not letters and digits throws KyDbException.
  SpellImg(const char* folder, IDBenvironment* environment);

  // "" for a spell without an entry.
  const char* GetAnimName(const CKelmoraID& spell) const;
  const char* GetEffectName(const CKelmoraID& spell) const;
  const char* GetIconName(const CKelmoraID& spell) const;
  // -1 for a spell without an entry.
  int GetTriggerFrame(const CKelmoraID& spell) const;
  // SPELLS_TOP, or SPELLS_GROUND for a spell drawn under the stacks.
  const CIsoLayer& GetLayer(const CKelmoraID& spell) const;
  // Null for a spell without an entry.
  const char* GetSoundName(const CKelmoraID& spell) const;
  const char* GetEffectSoundName(const CKelmoraID& spell) const;

private:
  struct SEntry
  {
    CImgID anim, effect;
    int32_t trigger = 0;
    bool onTop = true;
    CImgID icon, sound, effectSound;
  };
  const SEntry* Find(const CKelmoraID& spell) const;

  std::unordered_map<CKelmoraID, SEntry> m_entries;
};

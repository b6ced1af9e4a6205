/*
 * Loads the pictures, sounds and timing of spells into a map keyed by spell and answers lookups
 * from it. The constructor checks in both directions: each row must name a known spell, and each
 * known spell must have a row. The getters share Find and differ in what they return for a spell
 * without an entry.
 */
#include "ImgLib/Tables/SpellImg.h"

#include "Base/Database/CDBTable.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "ImgLib/Images/LIsoLayer.h"
#include "ImgLib/Tables/IdTableCheck.h"
#include "ImgLib/Tables/TableFields.h"

namespace
{
constexpr const char* kSpellImgTable = "ispell.dbf";

// Goes through a buffer of 8 characters plus terminator, and does not ask IsValidImageName as
// ReadMapImageName does.
void ReadShortName(CImgID& out, CDBTable& rows, const char* field)
{
  char name[9] = {};
  ReadNameField(name, rows, field);
  SetImageNameUpper(out, name);
}
}

SpellImg::SpellImg(const char* folder, IDBenvironment* environment)
{
  const CGlobalData* global = CGlobalData::Get();
  // Stays null without global data, in which case the first row is refused as an unknown spell.
  const TGlobalTable* spells = global != nullptr ? global->GetSpells() : nullptr;
  m_entries.reserve(203);
  CDBTable rows = OpenDbTable(environment, folder, kSpellImgTable, "");
  while (!rows.Eof())
  {
    CKelmoraID id;
    ReadIdField(id, rows, "SPELL_ID");
    if (spells == nullptr || spells->Find(id) == nullptr)
    {
      ThrowDbFormatted("SpellImg: Unknown spell '%s'. Table '%s'", IdText(id).c_str(), kSpellImgTable);
    }
    SEntry entry;
    ReadShortName(entry.anim, rows, "ANIM");
    ReadShortName(entry.effect, rows, "EFFECT");
    ReadIntField(entry.trigger, rows, "ACTION");
    ReadShortName(entry.icon, rows, "ICON");
    ReadBoolField(entry.onTop, rows, "LAYERTOP");
    ReadSoundName(entry.sound, rows, "SOUND");
    ReadSoundName(entry.effectSound, rows, "SND_EFFECT");
    // A repeated id leaves the first entry in place and yields false, so one call both stores the
    // row and detects the duplicate.
    if (!m_entries.emplace(id, entry).second)
    {
      ThrowDbFormatted("SpellImg: Duplicate spell '%s'. Table '%s'", IdText(id).c_str(), kSpellImgTable);
    }
    rows.Next();
  }
  // The reverse check, possible only after the last row. The second predicate accepts every
  // record, so no spell is exempt.
  const CKelmoraID* missing = FirstUnlisted(
      spells, [&](const CKelmoraID& id) { return m_entries.count(id) != 0; },
      [](const IKelObject*) { return true; });
  if (missing != nullptr)
  {
    ThrowDbFormatted("SpellImg: Spell '%s' not listed", IdText(*missing).c_str());
  }
}

// The result points into the map, and so do the names the getters return from it; they must not
// outlive this object.
const SpellImg::SEntry* SpellImg::Find(const CKelmoraID& spell) const
{
  const auto found = m_entries.find(spell);
  return found != m_entries.end() ? &found->second : nullptr;
}

const char* SpellImg::GetAnimName(const CKelmoraID& spell) const
{
  const SEntry* entry = Find(spell);
  return entry != nullptr ? entry->anim.c_str() : "";
}

const char* SpellImg::GetEffectName(const CKelmoraID& spell) const
{
  const SEntry* entry = Find(spell);
  return entry != nullptr ? entry->effect.c_str() : "";
}

const char* SpellImg::GetIconName(const CKelmoraID& spell) const
{
  const SEntry* entry = Find(spell);
  return entry != nullptr ? entry->icon.c_str() : "";
}

int SpellImg::GetTriggerFrame(const CKelmoraID& spell) const
{
  const SEntry* entry = Find(spell);
  return entry != nullptr ? entry->trigger : -1;
}

const CIsoLayer& SpellImg::GetLayer(const CKelmoraID& spell) const
{
  const SEntry* entry = Find(spell);
  // A missing entry is tested first and goes to the top layer, matching the default of onTop.
  return entry == nullptr || entry->onTop ? LIsoLayer::SPELLS_TOP : LIsoLayer::SPELLS_GROUND;
}

const char* SpellImg::GetSoundName(const CKelmoraID& spell) const
{
  const SEntry* entry = Find(spell);
  // Null marks a missing entry, while a spell stored without a sound gives "".
  return entry != nullptr ? entry->sound.c_str() : nullptr;
}

const char* SpellImg::GetEffectSoundName(const CKelmoraID& spell) const
{
  const SEntry* entry = Find(spell);
  return entry != nullptr ? entry->effectSound.c_str() : nullptr;
}

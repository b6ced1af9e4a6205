/*
 * Loads one strategic spell row and makes sure that it carries the data its category needs. The
 * constructor reads the fields and ends with CheckCategory, which tests what the row alone can
 * show; Link then looks up the modifier or the summoned unit in the registry's tables. A failed
 * check in either step throws. Unit, modifier, restored movement and damage source are owned
 * pointers whose null means absent, while area and heal quantity are plain numbers handed out by
 * address.
 */
#include "Data/World/TStrategicSpell.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Database/CDBTable.h"
#include "Data/Enums/Enumerations.h"
#include "Data/Enums/IdString.h"
#include "Data/Loading/CGlobalData.h"
#include "Data/Loading/DbErrors.h"
#include "Data/Loading/DbReaders.h"
#include "Data/Loading/TGlobalTable.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/Modifiers/CUmModifier.h"
#include "Data/Modifiers/ModifierTable.h"
#include "Data/Modifiers/TUnitModifier.h"
#include "Data/Texts/CTextRef.h"
#include "Data/Units/IUsUnit.h"
#include "Data/Units/UnitCasts.h"

struct TStrategicSpell::Record
{
  CKelmoraID id;
  LSpellCategory category;
  LAiSpellCategory aiCategory;
  CTextRef name;
  CTextRef description;
  CTextRef modifierText;
  int32_t level = 0;
  CCurrency castingCost;
  CCurrency buyCost;
  OwnerPtr<CKelmoraID> unitId;
  OwnerPtr<CKelmoraID> modifierId;
  int32_t area = 0;
  OwnerPtr<CPercent> restoreMove;
  OwnerPtr<LAttackSource> damageSource;
  int32_t damageQty = 0;
  int32_t healQty = 0;
};

namespace
{
const char kStrategicSpellTable[] = "GSpells.dbf";
}

TStrategicSpell::TStrategicSpell(CDBTable& row, const CGlobalData& registry) : m_record(new Record)
{
  Record& r = *m_record;
  ReadIdField(r.id, row, "SPELL_ID");
  r.level = ReadValidInt(row, "LEVEL", 1, 5);
  ReadCurrencyField(r.castingCost, row, "CASTING_C");
  ReadCurrencyField(r.buyCost, row, "BUY_C");
  ReadEnumField(r.category, row, "CATEGORY", registry.GetSpellCategories());
  ReadEnumField(r.aiCategory, row, "AI_CAT", registry.GetAiSpellCategories());
  ReadTextField(r.name, row, "NAME_TXT", registry.GetTextTable());
  ReadTextField(r.description, row, "DESC_TXT", registry.GetTextTable());
  ReadTextField(r.modifierText, row, "MODIF_TXT", registry.GetTextTable());
  ReadOptionalIdField(r.unitId, row, "UNIT_ID");
  ReadOptionalIdField(r.modifierId, row, "MODIF_ID");
  ReadIntField(r.area, row, "AREA");
  const int32_t restore = ReadValidInt(row, "RESTORE_M", 0, 100);
  // Zero stands for no value: 0 leaves restoreMove null, which CheckCategory refuses for a spell
  // that restores movement, while 50 is kept as a CPercent made from 50.
  if (restore != 0)
  {
    r.restoreMove.Reset(new CPercent(restore));
  }
  // The source is made only for a filled field, so a null pointer tells CheckCategory and the
  // callers of GetDamageSource that the row names none.
  if (!row.IsEmpty("DAMAGE_SRC"))
  {
    r.damageSource.Reset(new LAttackSource);
    ReadEnumField(*r.damageSource, row, "DAMAGE_SRC", registry.GetAttackSources());
  }
  ReadIntField(r.damageQty, row, "DAMAGE_QTY");
  ReadIntField(r.healQty, row, "HEAL_QTY");
  // This has to stay last, as it judges the fields filled above.
  CheckCategory();
}

TStrategicSpell::~TStrategicSpell() = default;

// Categories without a test here, such as invisibility, pass whatever their other fields hold.
// Whether a modifier or unit id names a real record is left to Link.
void TStrategicSpell::CheckCategory() const
{
  const Record& r = *m_record;
  const char* text = nullptr;
  if (r.category == LSpellCategory::L_ATTACK)
  {
    // The amount is tested before the source, so a row with 0 damage and no source reports the
    // damage.
    text = r.damageQty <= 0  ? "DB: Spell '%s:%s' has an invalid amount for damage, Table '%s'"
           : !r.damageSource ? "DB: Spell '%s:%s' is missing an attack source, Table '%s'"
                             : nullptr;
  }
  else if (r.category == LSpellCategory::L_HEAL)
  {
    text = r.healQty <= 0 ? "DB: Spell '%s:%s' has an invalid amount for healing, Table '%s'" : nullptr;
  }
  else if (r.category == LSpellCategory::L_BOOST || r.category == LSpellCategory::L_LOWER)
  {
    text = !r.modifierId ? "DB: Spell '%s:%s' is missing a modifier id, Table '%s'" : nullptr;
  }
  if (text)
  {
    // The chosen text is the format string, so each message above must take exactly these three
    // strings in this order: id, category, table.
    ThrowDbFormatted(text, IdString(r.id).c_str(), r.category.GetText(), kStrategicSpellTable);
  }
  // These categories share one message that does not name the field. Fog and unfog need an area of
  // at least 2: an area of 1 is refused like an empty one.
  bool missing =
      (r.category == LSpellCategory::L_SUMMON && !r.unitId) ||
      ((r.category == LSpellCategory::L_FOG || r.category == LSpellCategory::L_UNFOG) && r.area <= 1) ||
      (r.category == LSpellCategory::L_RESTORE_MOVE && !r.restoreMove);
  if (missing)
  {
    ThrowDbFormatted("DB: Missing value. Id '%s', Table '%s'", IdString(r.id).c_str(), kStrategicSpellTable);
  }
}

void TStrategicSpell::Link(const CGlobalData& registry)
{
  const Record& r = *m_record;
  bool boost = r.category == LSpellCategory::L_BOOST;
  if (boost || r.category == LSpellCategory::L_LOWER)
  {
    // CheckCategory has already refused a boost or lower spell without a modifier id; the test is
    // repeated so that a null id ends in a link error and is never followed.
    const TUnitModifier* type = r.modifierId ? FindModifier(registry, *r.modifierId) : nullptr;
    if (!type)
    {
      ThrowLinkError(r.id, r.modifierId ? *r.modifierId : CKelmoraID::Invalid(), kStrategicSpellTable);
    }
    // The modifier is made only to ask what it does, and the owner pointer frees it even when the
    // check below throws.
    OwnerPtr<CUmModifier> trial(type->CreateModifier());
    // A boost needs a bonus and a lower spell a penalty; the other side is not looked at, so a
    // modifier with both suits either category.
    if (boost ? !trial->HasBonus() : !trial->HasPenalty())
    {
      ThrowDbFormatted("DB: Invalid spell modifier. Spell '%s', Modifier '%s'", IdString(r.id).c_str(),
                       IdString(*r.modifierId).c_str());
    }
  }
  else if (r.category == LSpellCategory::L_SUMMON)
  {
    if (!r.unitId)
    {
      ThrowDbFormatted("DB: Missing value. Id '%s', Table '%s'", IdString(r.id).c_str(),
                       kStrategicSpellTable);
    }
    // It is not enough that the unit exists: it must also be of the summon kind.
    if (!CastToSummon(FindRecord<IUsUnit>(registry.GetUnitTypes(), *r.unitId)))
    {
      ThrowLinkError(r.id, *r.unitId, kStrategicSpellTable);
    }
  }
}

const CKelmoraID* TStrategicSpell::GetId() const
{
  return &m_record->id;
}

const char* TStrategicSpell::GetName() const
{
  return m_record->name.GetText();
}

const char* TStrategicSpell::GetDescription() const
{
  return m_record->description.GetText();
}

const char* TStrategicSpell::GetModifierText() const
{
  return m_record->modifierText.GetText();
}

int32_t TStrategicSpell::GetLevel() const
{
  return m_record->level;
}

const LSpellCategory& TStrategicSpell::GetCategory() const
{
  return m_record->category;
}

const LAiSpellCategory& TStrategicSpell::GetAiCategory() const
{
  return m_record->aiCategory;
}

// Without a loaded registry no lord can be looked up, so the answer is null.
const CCurrency* TStrategicSpell::GetCastingCost(const CKelmoraID& lordId) const
{
  const CGlobalData* registry = CGlobalData::Get();
  return registry ? GetCastingCost(lordId, *registry) : nullptr;
}

const CCurrency* TStrategicSpell::GetCastingCost(const CKelmoraID& lordId, const CGlobalData& registry) const
{
  const TGlobalTable* lords = registry.GetLords();
  // The lord only decides whether there is an answer: known lord types all get the same cost from
  // the record, with no reduction per lord.
  return lords && lords->FindObject(lordId) ? &m_record->castingCost : nullptr;
}

const CCurrency* TStrategicSpell::GetBuyCost() const
{
  return &m_record->buyCost;
}

const CKelmoraID* TStrategicSpell::GetUnitId() const
{
  return m_record->unitId.Get();
}

const CKelmoraID* TStrategicSpell::GetModifierId() const
{
  return m_record->modifierId.Get();
}

// The address is never null, even for a category that does not use the area, so callers must judge
// by the value.
const int32_t* TStrategicSpell::GetArea() const
{
  return &m_record->area;
}

const CPercent* TStrategicSpell::GetRestoreMove() const
{
  return m_record->restoreMove.Get();
}

const LAttackSource* TStrategicSpell::GetDamageSource() const
{
  return m_record->damageSource.Get();
}

int32_t TStrategicSpell::GetDamageQty() const
{
  return m_record->damageQty;
}

// Not null even for a spell that heals nothing; the number is then simply not positive.
const int32_t* TStrategicSpell::GetHealQty() const
{
  return &m_record->healQty;
}

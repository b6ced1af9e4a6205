#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Scenario/IKelScenarioObject.h"

#include <vector>

class CScenarioText;
class CScenarioVisitor;
class CTurnNumber;
class IKelmoraStream;
class IUsUnit;

// One creature of a scenario: a unit type of the game data with this
// creature's hit points, experience, creation turn, its own name (leaders)
// and the chain of unit modifiers laid on it. Every value of the unit is read
// through the top of the chain (GetUnitType), so that all modifiers apply.
// The modifiers belong to the unit; the type at the bottom to the game data.
class CKelUnit : public IKelScenarioObject
{
public:
  using ModifierIds = std::vector<CKelmoraID>;

  static constexpr const char* kStreamName = "SUnit.dbf";
  static constexpr const char* kModifierStreamName = "SUnitM.dbf";
  static constexpr const char* kClassName = ".?AVCKelUnit@@";
  // The identifier type of units ("UN").
  static constexpr int kIdType = 34;
  static constexpr int kMaxNameLength = 18;

  explicit CKelUnit(const CKelmoraID* id);
  CKelUnit(const CKelUnit&) = delete;
  CKelUnit& operator=(const CKelUnit&) = delete;
  ~CKelUnit() override;

  const CKelmoraID* GetId() const override;
  // Writing needs a created unit; reading replaces the type, the modifiers
  // and the name. Hit points and experience are kept within the modified
  // type's limits in both directions.
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;
  // Gives a new unit its type (of the game data), creation turn (-1 or
  // 0..999), full hit points and no experience; a leader is named after its
  // type. False for a created unit.
  virtual bool Create(IKelmoraObjectMap* map, const CKelmoraID& typeId, const CTurnNumber& creationTurn);
  // Takes the type and every modifier away; false when not created.
  virtual bool Clear(IKelmoraObjectMap* map);

  bool IsCreated() const;
  // The top of the modifier chain, null while not created.
  IUsUnit* GetUnitType() const;
  const CTurnNumber* GetCreationTurn() const;
  int GetHp() const;
  int GetXp() const;
  bool IsAlive() const;
  // A unit that is not small takes two places of a group.
  bool IsSmall() const;
  // A stack leader's own name (nobles and summons aside), else its type's.
  const char* GetName() const;
  // The name text of the unit, null before it is created or read.
  const CScenarioText* GetNameText() const;
  // The modifier identifiers from the bottom (first laid) to the top.
  bool GetModifierIds(ModifierIds* list) const;

  // Changes; the visitors pass themselves first.
  // At most 18 characters; changes only a stack leader's name.
  bool SetName(CScenarioVisitor* visitor, const char* text);
  // Whether AddModifier takes the modifier now.
  bool CanAddModifier(const CKelmoraID& modifierId) const;
  // Lays a modifier of the game data on top of the chain when it applies.
  bool AddModifier(CScenarioVisitor* visitor, const CKelmoraID& modifierId);
  // Takes the topmost modifier of that identifier out of the chain.
  bool RemoveModifier(CScenarioVisitor* visitor, const CKelmoraID& modifierId);
  // A dead unit comes back with 1 hit point.
  bool Revive(CScenarioVisitor* visitor);
  // Changes of a live unit, kept within 0 and the modified type's maximum.
  bool ChangeHp(CScenarioVisitor* visitor, int delta);
  bool ChangeXp(CScenarioVisitor* visitor, int delta);
  // Makes this unit a copy of the other: base type, modifiers, name, hit
  // points and experience; its creation turn becomes 1.
  bool Overlay(CScenarioVisitor* visitor, const CKelUnit& other);
  // The same with the given modifiers (bottom first) in place of the other's
  // whole chain: the copy takes only the other's own modifiers, not what its
  // stack and its spell effects lay on it (GetOwnModifierIds).
  bool Overlay(CScenarioVisitor* visitor, const CKelUnit& other, const ModifierIds& modifiers);
  // Whether ChangeType takes the type: a unit type of the game data of the
  // same kind as the unit's own type.
  bool CanChangeType(const CKelmoraID& typeId) const;
  // Puts another type of the same kind under the modifiers; full hit
  // points, no experience.
  bool ChangeType(CScenarioVisitor* visitor, const CKelmoraID& typeId);

private:
  struct Record;

  void DeleteChain();
  // The unit type at the bottom of the chain, null while not created.
  IUsUnit* GetBaseType() const;
  bool StreamFields(IKelmoraStreamEnv* env, IKelmoraStream* stream);
  bool StreamType(IKelmoraStreamEnv* env, IKelmoraStream* stream);
  bool StreamModifiers(IKelmoraStreamEnv* env);

  OwnerPtr<Record> m_record;
};

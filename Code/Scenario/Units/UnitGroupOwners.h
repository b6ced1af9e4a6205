#pragma once

class CFortification;
class CKelRuin;
class CKelStack;
class CKelUnitGroup;
class CKelmoraID;
class IKelmoraObjectMap;

// The owners of unit groups: stacks (KC), fortifications (FO) and ruins (RU).

// The group of the owner with that identifier; null for an identifier of
// another kind, a missing owner or one without a group.
CKelUnitGroup* GetUnitGroup(const IKelmoraObjectMap* map, const CKelmoraID& ownerId);
// The owner of that identifier: sets the one output its kind names (when
// the object is of that class) and leaves the others null. Any output may
// be null.
void ResolveUnitGroupOwner(const IKelmoraObjectMap* map, const CKelmoraID& ownerId, CKelStack** stack,
                           CFortification** fortification, CKelRuin** ruin);
// The identifier of the stack, fortification or ruin whose group holds the
// unit, looked for among the listed stacks, then fortifications, then
// ruins, each in their list's order; null when none holds it.
const CKelmoraID* FindUnitContainerId(const IKelmoraObjectMap* map, const CKelmoraID& unitId);

#pragma once

#include <cstdint>

class CDBTable;
class CGlobalData;
class CKelmoraID;
class TGlobalTable;

// Shared checks of the unit table's loaders.

// Throws "DB Unit: ..." with the unit's id and the unit table's file name:
// the format takes the id text first, then the table name.
[[noreturn]] void ThrowUnitError(const char* format, const CKelmoraID& unit);
// The record must be in the table (a table not loaded is not checked); else
// the link error naming the unit, the target and the unit table.
void LinkUnitTo(const CKelmoraID& unit, const CKelmoraID& target, const TGlobalTable* table);

class IUsSoldier;
class IUsStackLeader;

// The design rules of the unit categories, checked as a type is built.
void CheckUnitRace(const IUsSoldier& soldier, const CKelmoraID& unit, bool required);
void CheckUnitBranch(const IUsSoldier& soldier, const CKelmoraID& unit, bool allowed);
void CheckUnitLevel(const IUsSoldier& soldier, const CKelmoraID& unit, int32_t lowest, int32_t highest);
// Level 1 grows from no other type; every higher level names the type it grows from.
void CheckUnitPrevious(const IUsSoldier& soldier, const CKelmoraID* previous, const CKelmoraID& unit);
// A big leader commands at least two places.
void CheckUnitLeadership(const IUsSoldier& soldier, const IUsStackLeader& leader, const CKelmoraID& unit);

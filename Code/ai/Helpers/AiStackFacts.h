#pragma once

class CKelStack;
class IKelmoraObjectMap;
class LUnitCategory;

// What the computer player's map actions ask of a stack's leader.

// The unit category of the stack's leader type, or null without a leader.
const LUnitCategory* LeaderUnitCategory(const IKelmoraObjectMap* map, const CKelStack& stack);
// The leader's unit category is the given one.
bool LeaderIs(const IKelmoraObjectMap* map, const CKelStack& stack, const LUnitCategory& category);
// The places still free in the stack's group for its leader's leadership.
int FreeCapacity(const IKelmoraObjectMap* map, const CKelStack& stack);

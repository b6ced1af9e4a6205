#pragma once

#include "Base/Strings/ky_string.h"

class CKelStack;
class IKelmoraObjectMap;

// The texts the stack screens show about a stack.

// The leader's name; empty without a leader.
ky_string StackLeaderName(const CKelStack* stack, const IKelmoraObjectMap* map);
// "X005TA0400" with the leader's name, the movement left and allowed and
// the group's leadership.
ky_string StackStatsText(const CKelStack& stack, const IKelmoraObjectMap* map);
// The names of the items equipped as armour and as weapon, the armour's
// followed by a line break only when it has a name.
ky_string EquippedNamesText(const CKelStack* stack, const IKelmoraObjectMap* map);
// "X005TA0169", the movement left and allowed, then "X005TA0166" and the
// leadership, each on its line.
ky_string MoveAndLeadershipText(const CKelStack& stack, const IKelmoraObjectMap* map);

#pragma once

#include "Base/CKelmoraID.h"
#include "Data/World/CAiAttitudes.h"
#include "Scenario/Map/MapGeometry.h"

#include <initializer_list>

class CAiIsometric;
class CCurrency;
class CKelStack;
class IKelObjective;

// The terms every stack action's score is built from.

// The interest column of the computer player's attitudes; 0 without them.
int Interest(const CAiIsometric& manager, AiInterest interest);
// The base value raised (or lowered) by the objective share for a target
// that is one of the scenario's objectives.
double WithObjective(const CAiIsometric& manager, double base, const IKelObjective* target);
// Where the stack counts from: its city's far corner inside one, else its
// own cell.
MapPosition StackPlace(const CAiIsometric& manager, const CKelStack& stack);
// A target without owner, or of an owner not allied with the player.
bool IsHostileOwner(const CAiIsometric& manager, const CKelmoraID* owner);
// What the stack achieved against the target this turn and the turn
// before (8 for nothing recorded).
int OutcomeNow(const CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& target);
int OutcomeBefore(const CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& target);
// The score cut toward zero to a priority, kept within the int range.
int ToPriority(double score);
// A visit's priority: rejected when what the stack achieved against the
// target this turn is one of the outcomes given (nothing achieved, and for
// some visits also arrived or stopped), raised by a quarter when it was on
// its way there the turn before.
int VisitPriority(const CAiIsometric& manager, const CKelStack& stack, const CKelmoraID& target, double score,
                  std::initializer_list<int> rejectedNow);
// The budget less the amount, or nothing left when it cannot pay it.
void Spend(CCurrency* budget, const CCurrency& amount);

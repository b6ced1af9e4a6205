#pragma once

// The interface queries of unit types: each asks the unit's extension look-up
// and answers null for a null unit or a unit without that interface.

class IUsGlobal;
class IUsGuardian;
class IUsIllusion;
class IUsLeader;
class IUsNoble;
class IUsRacialSoldier;
class IUsSoldier;
class IUsStackLeader;
class IUsSummon;
class IUsUnit;

IUsGlobal* CastToGlobal(IUsUnit* unit);
IUsSoldier* CastToSoldier(IUsUnit* unit);
IUsRacialSoldier* CastToRacialSoldier(IUsUnit* unit);
// Null for unit types that cannot lead a stack.
IUsStackLeader* CastToStackLeader(IUsUnit* unit);
IUsLeader* CastToLeader(IUsUnit* unit);
IUsNoble* CastToNoble(IUsUnit* unit);
IUsSummon* CastToSummon(IUsUnit* unit);
IUsIllusion* CastToIllusion(IUsUnit* unit);
IUsGuardian* CastToGuardian(IUsUnit* unit);

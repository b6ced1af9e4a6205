#pragma once

class CKelmoraID;
class TBuildingType;
class TLordType;
class CAiContext;
class CTurnNumber;
class IKelmoraObjectMap;

// Records of the loaded game data the computer players look up.

// The lord type of the computer player, or null.
const TLordType* PlayerLordType(const CAiContext& context);
// The scenario's current turn.
CTurnNumber CurrentScenarioTurn(const IKelmoraObjectMap* map);

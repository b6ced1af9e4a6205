#pragma once

class CKelServerLogic;
class CKelmoraID;
class IKelmoraObjectMap;

// The code words a player of single play may type into the chat, and what
// each does at once for that player. Every effect changes the scenario
// through the change visitors, announces itself to all players with the
// changed objects, and refreshes them.

// The text is one of the code words, in any case; no trimming.
bool IsChatCheatCode(const char* text);
// Runs the effect of the code word for the player; false for another text.
bool ApplyChatCheatCode(CKelServerLogic* logic, const char* text, const CKelmoraID& player);

bool CheatFillBank(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatRestoreMovement(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatAddHitPoints(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatReviveUnits(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatWinScenario(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatLoseScenario(CKelServerLogic* logic, const CKelmoraID& player);
// fog: cover the whole map (the player's own surroundings stay seen), or
// reveal it.
bool CheatSetMapFog(CKelServerLogic* logic, const CKelmoraID& player, bool fog);
bool CheatSpyOnAll(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatAllowBuilding(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatLevelUpUnits(CKelServerLogic* logic, const CKelmoraID& player);
bool CheatHideStacks(CKelServerLogic* logic, const CKelmoraID& player);
// Every ordered pair of the scenario's races gets the relation and the
// alliance flag; without alliance the spies go too.
bool SetAllRelations(CKelServerLogic* logic, const IKelmoraObjectMap* map, int relation, bool alliance);

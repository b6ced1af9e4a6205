#pragma once

class CKelServerLogic;
class CKelmoraID;

// The looting of a beaten ruin's guards: its cash to the player's bank, its
// item (a new one) to the stack, the ruin marked looted; a win of the
// scenario when looting it is the objective. Nothing without a player.
void GiveRuinReward(CKelServerLogic* logic, const CKelmoraID& ruinId, const CKelmoraID& stackId,
                    const CKelmoraID* playerId);

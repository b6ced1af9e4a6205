#pragma once

class CKelServerLogic;
class CKelmoraID;

// A player takes a city whose defenders are gone. stack: the capturing
// stack, which then walks in, or null. A summoned or noble leader does not
// take a city (unless skipRefusal): its player alone hears so. A capital
// taken, or a city the scenario asks to be taken, ends the game with the
// player as winner; a village changes hands, loses its garrison, and the
// captor's land spreads around it.
bool CaptureCity(CKelServerLogic* logic, const CKelmoraID& fortification, const CKelmoraID* stack,
                 const CKelmoraID& player, bool skipRefusal);

#pragma once

class CKelPlayer;

// How often a player may use one spell, wand or scroll in a turn: once, or
// twice when its lord is a mage. The CastCheckCode for a player who has
// used it that many times this turn already.
int CheckCastsThisTurn(const CKelPlayer& player, int castsThisTurn);

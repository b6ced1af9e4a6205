#pragma once

class BagImg;

// Readies the rules a server of a real game takes from the loaded content:
// the pictures a bag on land may show, and the battle AI for the units of
// ownerless sides and computer players. Whatever starts a server calls it
// first; without it a stack carrying items cannot fall on open ground, and
// the computer players only end their turns.
void PrepareServerRules(const BagImg& bags);

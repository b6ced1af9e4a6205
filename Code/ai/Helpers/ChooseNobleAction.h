#pragma once

class CAiContext;
class CCmdNobleActionMsg;

// The computer player's answer when its noble reaches a target: one of the
// offered actions in a random order that it can carry out (never spying;
// a bribe only below its gold, a duel only against a leader that plants no
// rods, an item or a spell only when there is one to take); an offer that
// reaches the theft from a merchant or a mage tower first is declined, and
// a declined offer is cancelled so that the noble does not stay waiting.
void ChooseNobleAction(CAiContext& context, const CCmdNobleActionMsg& offer);

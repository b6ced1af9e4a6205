#pragma once

class CAiContext;
class CKelStack;

// The care of one of the computer player's stacks: in a city it takes the
// city's items (unless led by a summon, a noble or a rod planter), its
// units drink potions (the dead a revive, the badly wounded a heal), and
// its units are arranged (in a city, with the garrison's better units
// taken), and its leader wears the best items it may.
void StackUpkeep(CAiContext& context, const CKelStack& stack);
// The leader takes off what it wears and puts on the two most valuable
// items it may wear (none for a dead, summoned or noble leader).
void EquipBestItems(CAiContext& context, const CKelStack& stack);

#pragma once

class CKelServerLogic;
class CKelmoraID;
class IKelmoraObjectMap;

// A stack leaves the game. destroyer: the stack that destroyed it, or null;
// player: the destroying player, or null (it becomes the destroyer's owner
// when a destroyer is given). The destroyer takes the stack's items; the
// stack leaves a tomb, and a bag for items nobody took. A destroyed stack
// that wins the scenario for the player ends the game instead; a city left
// without living units by it is taken. False when the stack stays (its
// items could not go, or no bag could hold them): the clients keep it too.
bool DestroyStack(CKelServerLogic* logic, const CKelmoraID* destroyer, const CKelmoraID* player,
                  const CKelmoraID& stack);
// Every item of the source (a stack, city or bag) to the receiving stack or
// city, the last first; false at the first that cannot move.
bool TransferAllItems(IKelmoraObjectMap* map, const CKelmoraID& source, const CKelmoraID& receiver);
// One item; a stack's leader takes it off first when it wears it.
bool TransferItem(IKelmoraObjectMap* map, const CKelmoraID& source, const CKelmoraID& receiver,
                  const CKelmoraID& item);

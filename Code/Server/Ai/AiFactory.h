#pragma once

#include <functional>

class CKelmoraID;
class CServerActions;
class IAi;
class IKelmoraObjectMap;

// Makes the computer player of one player: the scenario it reads, the
// facade it acts through, its player and the computer players' saved data
// (16,384 bytes, zeros for a new game).
using AiFactory = std::function<IAi*(IKelmoraObjectMap* map, CServerActions* actions,
                                     const CKelmoraID& player, const unsigned char* savedData)>;

// The program installs the real computer players before a server starts;
// without a factory (an empty one restores that) every player gets the
// bot that ends its turns and refuses every proposal.
void SetAiFactory(AiFactory factory);
IAi* CreateAi(IKelmoraObjectMap* map, CServerActions* actions, const CKelmoraID& player,
              const unsigned char* savedData);

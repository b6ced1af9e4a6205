#pragma once

#include <cstdint>
#include <string>

class IKyNetService;

// What the session menus tell a player whose join, listing or hosting
// failed.

// The interface text of a join the network refused, by the transport's
// result: a wrong password, a full game, another version, a game that takes
// no more players, nobody answering; the plain refusal for any other.
const char* JoinRefusalTextId(std::uint32_t result);
// The text for the service's last failed join.
std::string JoinRefusalText(const IKyNetService* service);
// Why the listing found no game at the service's address ("No game answers
// at ..."); empty when a game answered.
std::string NoSessionText(const IKyNetService* service);
// Why a game could not be hosted: the port taken ("The game could not be
// opened on port ..."), else the plain failure to start.
std::string CreateRefusalText(const IKyNetService* service);

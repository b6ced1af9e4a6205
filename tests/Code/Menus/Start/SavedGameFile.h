#pragma once

#include "Base/CKelmoraID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zvtest
{
// The header of a saved game as the game writes it, with the fields the
// menus read; the test changes one to damage it.
struct SSavedGameFields
{
  std::string name = "Emberfall";
  std::string description = "Two rivers";
  std::string player = "Edda";
  CKelmoraID campaign = CKelmoraID("C000CC0001");
  std::vector<int32_t> races; // the race ids, human and undead when empty
  int32_t playerRace = -1;    // the first race when -1
  int32_t playerLord = -1;    // the warrior when -1
  int32_t playerFace = 2;
  int32_t turn = 3;
  bool networkGame = false;         // the header's mark of a network game
  std::optional<int32_t> raceCount; // written over the number of races
  std::size_t cutTo = 0;            // the file cut to that many bytes when not 0
};

// Writes the header (our own writer) to the path; false when it cannot.
bool WriteSavedGame(const std::string& path, const SSavedGameFields& fields);
}

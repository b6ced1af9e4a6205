#pragma once

class CCommandMsg;
class CKelmoraID;

// A computer player inside the server: it plays one player through the
// action facade, learns of the game from the commands the server sends and
// takes its turn in steps from the server thread's timer. Server thread
// only.
class IAi
{
public:
  virtual ~IAi() = default;

  // Switched off while a person plays its player, and after the game.
  virtual bool IsActive() const = 0;
  virtual void SetActive(bool active) = 0;
  // Its player's turn begins (a person's client left during it).
  virtual void BeginTurn(int turn) = 0;
  virtual const CKelmoraID& GetPlayerId() const = 0;
  // One step of its work; false when it has nothing more to do for now.
  virtual bool Step() = 0;
  // Whether it wants to observe commands of the type (the command type
  // numbers).
  virtual bool WantsCommand(int type) const = 0;
  virtual void OnCommand(const CCommandMsg& command) = 0;
  // Writes what it remembers into its part of a saved game.
  virtual void SaveData(unsigned char* area) = 0;
};

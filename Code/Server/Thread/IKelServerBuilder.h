#pragma once

#include <cstdint>

class CKelServer;
class CKelServerLogic;

// What the application chooses for a server: the logic it runs and the game
// it loads. The server owns its builder.
class IKelServerBuilder
{
public:
  virtual ~IKelServerBuilder() = default;
  virtual CKelServerLogic* CreateLogic(CKelServer* server) = 0;
  // False when the game could not be loaded (the loader has logged why).
  virtual bool LoadScenario(CKelServer* server, CKelServerLogic* logic) = 0;
  virtual bool IsNetworkGame() const = 0;
  virtual int32_t GetMaxPlayers() const = 0;
};

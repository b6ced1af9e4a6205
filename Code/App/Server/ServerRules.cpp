/*
 * Copies the bag pictures' names in index order into the server's rules, then installs the battle
 * AI and the computer players.
 */
#include "App/Server/ServerRules.h"

#include "ImgLib/Tables/BagImg.h"
#include "Server/Rules/BagImages.h"
#include "ai/Battle/BattleAi.h"
#include "ai/Player/InstallComputerPlayers.h"

#include <string>
#include <vector>

void PrepareServerRules(const BagImg& bags)
{
  std::vector<std::string> names;
  for (int i = 0; i < bags.GetCount(); ++i)
  {
    names.emplace_back(bags.GetName(i));
  }
  SetBagImageNames(names);
  InstallBattleAi();
  InstallComputerPlayers();
}

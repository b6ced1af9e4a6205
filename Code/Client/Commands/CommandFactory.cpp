/*
 * Turns a type number into a new command by testing it against the kType of each listed class.
 */
#include "Client/Commands/CommandFactory.h"

#include "Client/Commands/CommandClassList.h"

CCommandMsg* CreateCommandMsg(int type)
{
  CCommandMsg* command = nullptr;
  if (type == kCmdEndTurn)
  {
    return nullptr;
  }
  AllCommandClasses::ForEach(
      [&](auto commandClass)
      {
        using Command = typename decltype(commandClass)::type;
        // The null test lets only the first match allocate.
        if (command == nullptr && Command::kType == type)
        {
          command = new Command();
        }
      });
  return command;
}

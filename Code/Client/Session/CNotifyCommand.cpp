/*
 * Gives both command notifications empty bodies, so an observer may override just one.
 */
#include "Client/Session/CNotifyCommand.h"

void CNotifyCommand::OnCommandStart(CCommandMsg*) {}

void CNotifyCommand::OnCommandEnd(CCommandMsg*) {}

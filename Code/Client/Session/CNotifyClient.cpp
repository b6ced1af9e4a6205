/*
 * Supplies empty bodies for both notifications, so a listener overrides only those it needs.
 */
#include "Client/Session/CNotifyClient.h"

void CNotifyClient::OnObjectChanged(IKelScenarioObject*) {}

void CNotifyClient::OnCommandDone(CCommandMsg*) {}

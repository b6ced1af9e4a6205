#pragma once

class CMenuChoices;
class CMenusAnsInfoMsg;

// The server's first answer to a joining player: the races it offers, the
// scenario's name and description go into the menus' record; false (the
// record untouched) when no race is offered.
bool TakeSessionInfo(CMenuChoices& choices, const CMenusAnsInfoMsg& info);

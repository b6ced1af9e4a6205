/*
 * Declares a stack move with its own type number and wire name, so that receivers can tell leaving
 * a fortification from an ordinary walk.
 */
#pragma once

#include "Client/Commands/CCmdMoveStackMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Platform/Os/WinTypes.h"

// A stack walks out of a fortification.
class CCmdStackExitCityMsg : public CommandImpl<CCmdStackExitCityMsg, CCmdMoveStackMsg, kCmdStackExitCity>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdStackExitCityMsg@@";

  CCmdStackExitCityMsg() = default;
  CCmdStackExitCityMsg(CKelmoraID stack, const CKelmoraID* owner, const ky_vector<POINT>& points);
};

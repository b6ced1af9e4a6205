/*
 * Builds a plain stack move; serialization and animation come unchanged from CCmdMoveStackMsg.
 */
#include "Client/Commands/CCmdStackExitCityMsg.h"

CCmdStackExitCityMsg::CCmdStackExitCityMsg(CKelmoraID stack, const CKelmoraID* owner,
                                           const ky_vector<POINT>& points)
    : CommandImpl(stack, owner, points, 0)
{
}

#pragma once

class CCommandMsg;

// A new, default-constructed command of the class of that type number, for
// 0..35 except 29 (the end of a turn, which the server builds with its
// field); null for 29 and every other number. The caller owns it.
CCommandMsg* CreateCommandMsg(int type);

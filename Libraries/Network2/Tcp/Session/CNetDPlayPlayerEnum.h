#pragma once

#include "Network2/impl/CNetSinglePlayerEnum.h"

// A listed player of network play: its id and name as they were when
// listed, as the loopback lists its player.
using CNetDPlayPlayerEnum = CNetSinglePlayerEnum;

#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_o_c_s.h"

// The identifiers of the objects a rule changed, ascending, each once: the
// set the server refreshes to its clients and names in its commands.
using ChangedIds = ky_o_c_s<CKelmoraID>;

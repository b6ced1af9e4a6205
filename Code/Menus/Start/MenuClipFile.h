#pragma once

#include "Menus/Phase/CMenuVideos.h"

#include <string>

// The menu clips of a named-record file ("menus.ff" in the interface
// folder): the opener answers each record name with its clip, or null when
// the file or the record is missing or does not open.
CMenuVideos::Opener MenuClipOpener(const std::string& path);

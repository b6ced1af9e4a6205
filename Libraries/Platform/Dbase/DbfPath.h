#pragma once

#include <string>
#include <string_view>

// Turns a path as the game builds it (backslashes, any letter case) into the
// real path of a file on disk: '\' becomes '/', every component is matched
// without regard to case, and the result is absolute with links resolved, so
// that one file always gets one name. When `mustExist` is false the last
// component may be missing (a file about to be created) and is kept as given.
// False when a folder on the way, or the file itself, does not exist.
bool DbfResolvePath(std::string_view path, std::string& resolved, bool mustExist = true);

#pragma once

namespace zvfuzz
{
// Loads the sample game data once, through a database connection of its own
// that goes as soon as the data is in, so that no database environment
// outlives an input: a table that a target reads from its input is opened
// afresh and closed with that input's connection. Aborts when the data does
// not load.
void LoadGameData();

// Aborts when a database environment is still open after an input: a table
// kept open would read the next input's file with this one's header.
void ExpectNoDbEnvironment();
}

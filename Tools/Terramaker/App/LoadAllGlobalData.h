#pragma once

class CGlobalDataWorker;

namespace terramaker
{
// Takes the whole game data's load from its worker in one call: its steps'
// answers until none is left. An error's text is logged (and shown when
// asked) and fails the load.
bool LoadAllGlobalData(CGlobalDataWorker& worker, bool show);
}

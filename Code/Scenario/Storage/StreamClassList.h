#pragma once

// Registers the streamable classes of the scenario library, once, in the
// order of their list. The registry calls it on first use.
void RegisterScenarioStreamClasses();

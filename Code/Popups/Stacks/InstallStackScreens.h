#pragma once

// The stack screens opened from the map: the management of the selected
// stack and the exchange of two stacks side by side.
void InstallStackScreens();

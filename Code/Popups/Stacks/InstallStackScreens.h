#pragma once

// The stack screens opened from the map: the management of the selected
// stack, the exchange of two stacks side by side, a city with the stack
// inside and its garrison, and a stack with a bag it stands on.
void InstallStackScreens();

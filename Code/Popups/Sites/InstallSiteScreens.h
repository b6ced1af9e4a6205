#pragma once

// The screens of the sites a stack visits, opened from the map: the
// merchant's and the mage tower's so far.
void InstallSiteScreens();

#pragma once

// The screens of the sites a stack visits, opened from the map: the
// merchant's, the mage tower's and the mercenary camp's so far.
void InstallSiteScreens();

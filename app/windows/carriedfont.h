#pragma once

// The result boxes' font is David, which Windows has only where its Hebrew fonts are installed.
// This adds the David CLM that the program carries (from culmus), which the boxes take where
// there is no David, unless it is there already. Call it once the application exists.
void addCarriedDavid();

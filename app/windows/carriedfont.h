#pragma once

// The result boxes' font is David, which Windows has only where its Hebrew fonts are installed.
// Where "David" resolves to no David face, this adds the David CLM that the program carries (from
// culmus), so that the boxes look the same everywhere. Call it once the application exists.
void addCarriedDavid();

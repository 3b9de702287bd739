// The pak archive unit's initialiser, which the program entry runs with the
// other units' at start-up.
#pragma once

// Runs once.
void pakfileInit();

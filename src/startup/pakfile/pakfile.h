// Stand-in until start-up and resources land: the pak archive's unit
// initialiser.
#pragma once

// Runs once.
void pakfileInit();

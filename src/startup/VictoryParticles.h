// Stand-in until start-up and resources land.
#pragma once

// The number of victory particles for `count` asked, scaled by Game->Particles.
int VictoryParticlesCount(int count);

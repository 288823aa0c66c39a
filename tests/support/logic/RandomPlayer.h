#pragma once

#include <random>

class Playthrough;

// Sends any one of the 41 commands, with arguments that mostly hit something in the sample definitions.
void ActAtRandom(Playthrough& game, std::mt19937& random);

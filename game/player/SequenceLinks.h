#pragma once

// Hands the sequence commands that act on the player and the party (`give`, `party`,
// `unparty`, `hide`) their way in.
void linkPlayerToSequences();

#pragma once

// Hands the sequence commands that act on the player and the party (`give`, `party`,
// `unparty`, `hide`) and the Timsmith, who stays when he is a member, their way in.
void linkPlayerToSequences();

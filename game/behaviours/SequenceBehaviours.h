#pragma once

// Gives the map sequences the behaviours their commands hand to actors: talking,
// walking, killing, taking and blocking.
void installSequenceBehaviours();

#pragma once

class Entity;
class Sequence;

// The one sequence of the game. The map loader, the cleared check, the player and the
// collectables start sequences; the game scene ticks it once a frame.

// Stops and deletes the current sequence, then starts this one (owned from now on).
void startSequence(Sequence* sequence);
// Stops and deletes the current sequence (a map unloads, the game scene ends).
void stopSequence();
// There is a sequence running or waiting for the interface.
bool isSequenceRunning();
bool isSequenceWaitingForInterface();
// Finished or stopped.
bool isSequenceDone();
// Once a frame: a sequence whose behaviour has finished runs on.
void tickSequence();
// The player has dismissed the message or answered the prompt the sequence waits on.
void continueSequence();
// The character of the current sequence, or null.
Entity* sequenceSubject();
// Null when there is none.
Sequence* currentSequence();

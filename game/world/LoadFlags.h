#pragma once

// Bits of a map load request.
namespace LoadFlags {
constexpr int kNoCommands = 1;  // no object commands and no load sequences
constexpr int kNoActors = 2;    // no townsfolk, monsters or player
}  // namespace LoadFlags

#pragma once
// The counts the player owns, as the store keeps them: coins ("PlayerMoney")
// and candy ("AvailableCandy"). A count is never below 0, but a damaged or
// edited save may hold anything an int holds. Every reader of these keys
// reads them here: a count below 0 reads as its default, 0, the store is set
// right so that the game goes on from 0, and the player is told once, on
// standard error and in the log, with the key and what it held.
namespace StoredCount {

// The count under `key`; 0 when it is absent or below 0.
int Read(const char* key);
// Reads both counts, so that a damaged one is told when the game starts.
void CheckAll();

}  // namespace StoredCount

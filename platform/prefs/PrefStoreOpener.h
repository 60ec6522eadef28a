#pragma once
// Picks and opens the preference store for a run. Nothing here stops the game:
// whatever goes wrong, the player gets a working store (at worst one that
// forgets at exit) and a line in `messages` saying what happened, for the
// caller to print.
#include "platform/prefs/PrefStore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// ":memory:" gives a store that keeps nothing past this run. Any other path is
// an SQLite file, created with its folders when missing. A damaged file is
// renamed to "<path>.corrupt-<YYYYMMDD-HHMMSS>" (with "-2", "-3"... added if
// that name is taken) and a fresh one started; a file that can't be written
// is read all the same; a folder that can't be made or a file that can't be
// read gives a memory store.
//
// One copy of the game writes a store at a time: while a copy has the file
// open (PrefStoreLock), a second one gets a memory store holding what the
// file holds, so its player sees the progress, and is told that the game is
// already open and that nothing of this run will be saved.
//
// `reporter` hears what the store says while the run goes on (a wait at
// launch, a refused write); empty for standard error and the game's log.
std::unique_ptr<PrefStore> OpenPrefStore(const std::string& path, std::vector<std::string>& messages,
                                         std::function<void(const std::string&)> reporter = nullptr);

// "$XDG_DATA_HOME/bistro-rush/prefs.sqlite", or under "$HOME/.local/share"
// when XDG_DATA_HOME is unset or not absolute; falls back to the account's
// home from the password database; empty when there is no home at all.
std::string DefaultPrefStorePath();

// The same choice from given variable values (null = unset), without the
// password database.
std::string DefaultPrefStorePath(const char* xdgDataHome, const char* home);

#pragma once
// Preference values written as text on the command line and in scripts.
#include <string>
#include <vector>

// TYPE is int, float or string. False with `error` set on a bad type or value.
bool WritePrefText(const std::string& key, const std::string& type, const std::string& value, std::string& error);
// Parses KEY=TYPE:VALUE (the --set-pref option) and writes it.
bool WritePrefAssignment(const std::string& assignment, std::string& error);
// Writes each --set-pref of a run in order; the first bad one is named on
// standard error and stops the rest.
bool WritePrefAssignments(const std::vector<std::string>& assignments);
// Whether the stored value of `key`, read as its own type, reads `expected`;
// `shown` tells what it reads (or that it is absent).
bool PrefMatches(const std::string& key, const std::string& expected, std::string& shown);
// Every key of the store as one JSON object.
std::string PrefsAsJson();

#pragma once
// Everything the game adds to the engine before the first scene opens: its
// behaviours, under the names scene files use, and its synthesised sounds.
void RegisterGame();

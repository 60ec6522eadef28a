#pragma once
// Everything the game adds to the engine before the first scene opens: its
// behaviours (so scene files can name them) and its synthesised sounds.
void RegisterGame();

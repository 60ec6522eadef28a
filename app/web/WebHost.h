#pragma once
// The game in a browser page: one game frame per animation frame of the page.
class World;
class WebBackend;

// Hands the frames to the browser and returns at once; the page then runs them
// until it closes. `world` and `backend` must live as long as the page.
void RunInPage(World& world, WebBackend& backend);

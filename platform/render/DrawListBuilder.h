#pragma once
// Turns the scene into the frame's draw list (see DrawList.h). World items are
// the active, switched-on Renderers and TextMeshes seen through Camera::main(),
// far to near (larger z first), ties by sortingOrder, then hierarchy order; then
// the UI of each canvas (UiWalk order): an Image becomes a quad filling its rect,
// a Text a text item of line height fontSize x canvas scale. Nothing inactive or
// switched off is drawn. Without a main camera only the UI is drawn.
class World;
struct DrawList;

void BuildDrawList(World& world, DrawList& list);

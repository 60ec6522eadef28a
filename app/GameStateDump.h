#pragma once
// The game's own state for the runner's dump-scene, as more fields on the
// entries of the objects it belongs to (after "components"):
//   "text"      on every text label (Text and TextMesh): the text it shows;
//   "label"     on every text label: {"color":[r,g,b,a],"enabled", and where it
//               is drawn: "screenBox":[x,y,w,h] in pixels from the top-left,
//               "lineHeight" in pixels, "ui"} (see platform/render/LabelBox.h);
//   "game"      on the game controller: {"moneyMade","target","penalties",
//               "seats":[{"seat":0,"free":false,"customer":"Customer_1"}, ...]},
//               the customer null on a seat nobody holds;
//   "customer"  on every customer: {"customerName","seat","onSeat","leaving",
//               "patience","fullPatience",
//               "order":{"dish","ingredients":[..],"drink","drinkOnly"}}.
// Every entry keeps its keys and their order, so readers of the objects go on
// working.
#include "platform/scene_io/DumpValue.h"

class GameObject;

class GameStateDump {
public:
    // The fields for `object`'s entry; nothing for an object the game says nothing about.
    static DumpValue Of(const GameObject& object);
};

#pragma once
// The live scene as JSON, for the runner's dump-scene command: an array with one
// entry per line for each object (templates left out), in creation order:
//   {"path":"Canvas/MoneyText","name":"MoneyText","tag":"Untagged","active":true,
//    "position":[x,y,z],"scale":[x,y,z],"components":["RectTransform","Text"]}
// "active" is activity in the hierarchy; position and scale are world values.
#include <functional>
#include <string>

#include "platform/scene_io/DumpValue.h"

class GameObject;

std::string DumpSceneJson();

// The same, with more fields on an object's entry: `extra` is asked about every
// object and returns fields (or nothing) that go after "components". A field
// named like one of the object's own keys is left out, so those always read the
// same; the runner adds the game's own state this way.
using DumpExtra = std::function<DumpValue(const GameObject&)>;
std::string DumpSceneJson(const DumpExtra& extra);
